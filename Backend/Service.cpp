#include "Backend/Service.h"

#include <ranges>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Backend/BugReports.h"
#include "Backend/Pages.h"
#include "Backend/Secrets.h"
#include "Support/Files.h"

namespace Backend {
namespace {

using nlohmann::json;

constexpr std::size_t MIN_SECRET_LENGTH = 32;
constexpr std::size_t MAX_SECRET_LENGTH = 256;
constexpr std::size_t MAX_KEY_LENGTH = 64;
constexpr std::size_t MAX_ITEMS_PER_PLAYER = 64;
constexpr int MAX_JSON_DEPTH = 8;
/// Far more than any route needs: a batch with every item a player may hold has some 200.
constexpr std::size_t MAX_JSON_VALUES = 1024;

/// A sign-in's or a code's: two secrets and their names.
constexpr std::size_t SMALL_BODY_BYTES = 1 << 10;
/// Each key a player may hold, every character written as an escape.
constexpr std::size_t QUERY_BODY_BYTES = MAX_ITEMS_PER_PLAYER * (6 * MAX_KEY_LENGTH + 4) + 64;
/// The most that escaping makes of one byte of a key or a value: a control character becomes \u0000.
constexpr std::size_t MAX_ESCAPED_BYTES = 6;
/// Beside what a player may store: the batch's framing.
constexpr std::size_t SAVE_FRAMING_BYTES = 16 << 10;
/// Beside the screenshot: the five texts, and each part's head and boundary.
constexpr std::size_t FORM_FRAMING_BYTES = 5 * (BugReports::MAX_TEXT_BYTES + 1024) + 4096;

/// The segments that the pattern's `*`s stand for, if the path fits it.
std::optional<std::vector<std::string>> Match(std::string_view pattern, const std::vector<std::string>& path) {
    std::vector<std::string> arguments;
    for (const std::string& segment : path) {
        const std::string_view expected = pattern.substr(0, pattern.find('/'));
        if (expected == "*") {
            arguments.push_back(segment);
        } else if (expected != segment || pattern.empty()) {
            return std::nullopt;
        }
        pattern.remove_prefix(std::min(pattern.size(), expected.size() + 1));
    }
    if (!pattern.empty()) return std::nullopt;
    return arguments;
}

/// "application/json", with or without parameters. A page of another site can send text/plain without asking.
bool IsJson(const Request& request) {
    const auto type = request.Headers.find("content-type");
    if (type == request.Headers.end()) return false;
    std::string_view media = type->second;
    media = media.substr(0, media.find(';'));
    while (media.ends_with(' ') || media.ends_with('\t')) media.remove_suffix(1);
    constexpr std::string_view JSON = "application/json";
    return std::ranges::equal(media, JSON, [](unsigned char left, char right) { return std::tolower(left) == right; });
}

/// Walks a JSON text once, without building it, and refuses it at the first sign of nesting too deep or of more
/// values than any route takes. So a body costs time in proportion to its length, whatever its shape.
class Shape : public nlohmann::json_sax<json> {
public:
    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t, const string_t&) override { return Count(); }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return Count(); }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        throw Refusal(Status::BadRequest, "The body is not JSON.");
    }

private:
    bool Count() {
        if (++m_values > MAX_JSON_VALUES) throw Refusal(Status::BadRequest, "The body holds too many values.");
        return true;
    }
    bool Open() {
        if (++m_depth > MAX_JSON_DEPTH) throw Refusal(Status::BadRequest, "The body is nested too deeply.");
        return Count();
    }
    bool Close() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    std::size_t m_values = 0;
};

json ParseBody(const Request& request) {
    if (!IsJson(request)) throw Refusal(Status::UnsupportedMediaType, "The body must be application/json.");
    Shape shape;
    json::sax_parse(request.Body, &shape);
    json body = json::parse(request.Body, nullptr, false);
    if (!body.is_object()) throw Refusal(Status::BadRequest, "The body must be a JSON object.");
    return body;
}

const json& Member(const json& object, const std::string& name, json::value_t type) {
    const auto member = object.find(name);
    if (member == object.end() || member->type() != type) {
        throw Refusal(Status::BadRequest, "\"" + name + "\" is missing or of the wrong type.");
    }
    return *member;
}

std::string Text(const json& object, const std::string& name) { return Member(object, name, json::value_t::string); }

/// Each kind of secret has a name space of its own, so that one can never pass for another.
std::string Identity(const json& body, const std::string& kind) {
    const std::string secret = Text(body, kind);
    if (secret.size() < MIN_SECRET_LENGTH || secret.size() > MAX_SECRET_LENGTH) {
        throw Refusal(Status::Unauthorized, "\"" + kind + "\" is not valid.");
    }
    return kind + ":" + secret;
}

Reply Answer(const json& body) { return {.Body = body.dump()}; }

/// The entity tag by which HTTP names a revision of a player's items.
std::string TagOf(std::int64_t revision) { return fmt::format("\"{}\"", revision); }

/// Whether an If-Match header names this tag among its list, or any tag at all as `*` does. A weak tag never matches.
bool Matches(std::string_view header, const std::string& tag) {
    for (const auto part : header | std::views::split(',')) {
        std::string_view candidate(part.begin(), part.end());
        const std::size_t start = candidate.find_first_not_of(" \t");
        if (start == candidate.npos) continue;
        candidate = candidate.substr(start, candidate.find_last_not_of(" \t") - start + 1);
        if (candidate == "*" || candidate == tag) return true;
    }
    return false;
}

Reply WithRevision(Reply reply, std::int64_t revision) {
    reply.Headers.emplace("ETag", TagOf(revision));
    return reply;
}

/// The player, of those named in a path, whom the token lets in.
std::string Check(const std::optional<std::string>& holder, const std::string& playerId) {
    if (!holder) throw Refusal(Status::Unauthorized, "The access token is not valid or has expired.");
    if (*holder != playerId) throw Refusal(Status::Forbidden, "The access token is another player's.");
    return *holder;
}

std::size_t SizeOf(const Store::Items& items) {
    std::size_t size = 0;
    for (const auto& [key, value] : items) size += key.size() + value.size();
    return size;
}

} // namespace

struct Service::Route {
    enum class Body { None, Small, Query, Save, Form };

    std::string_view Method;
    std::string_view Pattern;
    Body Takes;
    Work (Service::*Handler)(Request, const Arguments&);
    /// The player's own, whose id is the second wildcard: only their access token gets past the head.
    bool IsPlayers = false;
};

Service::Service(Options options)
    : m_options(std::move(options)),
      m_origins(m_options.PublicUrls),
      m_reports(m_options.Folder / "reports", m_options.MaxReports, m_options.MaxReportBytes),
      m_store(m_options.Folder / "backend.db", m_options.TokenLifetime, m_options.RefreshTokenLifetime, Now()),
      m_limits(m_options) {}

std::optional<std::pair<const Service::Route*, Service::Arguments>> Service::Find(const Request& request) {
    using enum Route::Body;
    static constexpr Route ROUTES[] = {
        {"POST", "v1/auth/anonymous", Small, &Service::SignInAnonymously},
        {"POST", "v1/auth/code", Small, &Service::SignInWithCode},
        {"POST", "v1/auth/refresh", Small, &Service::RefreshToken},
        {"POST", "v1/data/projects/*/players/*/item-query", Query, &Service::LoadItems, true},
        {"POST", "v1/data/projects/*/players/*/item-batch", Save, &Service::SaveItems, true},
        {"DELETE", "v1/data/projects/*/players/*/items", Small, &Service::DeleteItems, true},
        {"POST", "api/code/*/*", Small, &Service::RedeemCode},
        {"POST", "api/code/*/*/confirm", Small, &Service::ConfirmCode},
        {"POST", "feedback", Form, &Service::ReceiveBugReport},
        // These never wait for the store: a slow disk must not look like a lost connection.
        {"GET", "health", None, nullptr},
    };
    static constexpr Route PAGE = {"GET", "", None, nullptr};

    // A HEAD is answered as a GET, and the server leaves out the body.
    const std::string_view method = request.Method == "HEAD" ? "GET" : std::string_view(request.Method);
    for (const Route& route : ROUTES) {
        if (route.Method != method) continue;
        if (auto arguments = Match(route.Pattern, request.Path)) return std::pair(&route, std::move(*arguments));
    }
    if (method == "GET" && FindPage(request.Path)) return std::pair(&PAGE, Arguments());
    return std::nullopt;
}

std::size_t Service::MaxBodyBytes(const Route& route) const {
    switch (route.Takes) {
        case Route::Body::None: return 0;
        case Route::Body::Small: return SMALL_BODY_BYTES;
        case Route::Body::Query: return QUERY_BODY_BYTES;
        // The limit is on the keys and values as decoded, whatever escaping a client chose for them.
        case Route::Body::Save: return MAX_ESCAPED_BYTES * m_options.MaxPlayerBytes + SAVE_FRAMING_BYTES;
        case Route::Body::Form: return m_options.MaxReportBytes + FORM_FRAMING_BYTES;
    }
    return 0;
}

Service::Admission Service::Admit(const Request& head) const {
    m_origins.Check(head);
    auto found = Find(head);
    if (!found) throw Refusal(Status::NotFound, "There is nothing at this address.");
    const auto& [route, arguments] = *found;
    // The store checks the token again as it does the work, which is when it counts.
    if (route->IsPlayers) Check(m_store.Holder(head.BearerToken, Now()), arguments[1]);
    return {.MaxBodyBytes = MaxBodyBytes(*route),
            .IsForm = route->Takes == Route::Body::Form,
            .HasLargeReply = route->Takes == Route::Body::Query,
            .Found = route,
            .Arguments = std::move(found->second)};
}

std::variant<Reply, Service::Work> Service::Handle(Request request, const Admission& admission) {
    if (request.Body.size() > admission.MaxBodyBytes) throw Refusal(Status::TooLarge, "The body is too large.");
    const Route* route = admission.Found;
    if (route->Handler) return (this->*route->Handler)(std::move(request), admission.Arguments);
    if (route->Pattern == "health") return Reply{};
    return Reply{.Body = *FindPage(request.Path), .ContentType = "text/html; charset=utf-8"};
}

Service::Work Service::SignInAnonymously(Request request, const Arguments&) {
    return [this, device = Identity(ParseBody(request), "device"), peer = std::move(request.PeerAddress)] {
        return Describe(m_store.OpenSession(PlayerOf(device, peer), Now()));
    };
}

Service::Work Service::SignInWithCode(Request request, const Arguments&) {
    const json body = ParseBody(request);
    return [this, device = Identity(body, "device"), account = Identity(body, "code"),
            peer = std::move(request.PeerAddress)] {
        // A new account takes over the game that was begun on this device without one.
        if (const auto anonymous = m_store.PlayerKnownOnlyBy(device)) m_store.Link(account, *anonymous);
        const std::string playerId = PlayerOf(account, peer);
        // On a day when the game services are down, the local sign-in then leads to the same game, not to an empty
        // one.
        m_store.Link(device, playerId);
        return Describe(m_store.OpenSession(playerId, Now()));
    };
}

Service::Work Service::RefreshToken(Request request, const Arguments&) {
    return [this, token = Text(ParseBody(request), "refreshToken")] {
        const auto session = m_store.RenewSession(token, Now());
        if (!session) throw Refusal(Status::Unauthorized, "The session has ended.");
        return Describe(*session);
    };
}

Service::Work Service::LoadItems(Request request, const Arguments& projectAndPlayer) {
    const json body = ParseBody(request);
    std::set<std::string> keys;
    for (const json& key : Member(body, "keys", json::value_t::array)) {
        if (key.is_string()) keys.insert(key.get<std::string>());
    }
    return [this, token = std::move(request.BearerToken), player = projectAndPlayer[1], keys = std::move(keys)] {
        const std::string playerId = Authorize(token, player);
        json items = json::object();
        for (auto& [key, value] : m_store.LoadItems(playerId)) {
            if (keys.contains(key)) items[key] = std::move(value);
        }
        return WithRevision(Answer({{"items", items}}), m_store.Revision(playerId));
    };
}

Service::Work Service::SaveItems(Request request, const Arguments& projectAndPlayer) {
    const json body = ParseBody(request);
    Store::Items items;
    for (const json& item : Member(body, "data", json::value_t::array)) {
        std::string key = Text(item, "key");
        if (key.empty() || key.size() > MAX_KEY_LENGTH) {
            throw Refusal(Status::BadRequest, "A key is empty or too long.");
        }
        items[std::move(key)] = Text(item, "value");
    }
    if (SizeOf(items) > m_options.MaxPlayerBytes) throw Refusal(Status::TooLarge, "The player's items are too large.");

    // A batch that names no revision is taken whatever the player's items are now, as an older game sends it.
    const auto ifMatch = request.Headers.find("if-match");
    std::optional<std::string> expected;
    if (ifMatch != request.Headers.end()) expected = ifMatch->second;

    return [this, token = std::move(request.BearerToken), player = projectAndPlayer[1], items = std::move(items),
            expected = std::move(expected)] {
        const std::string playerId = Authorize(token, player);
        if (expected && !Matches(*expected, TagOf(m_store.Revision(playerId)))) {
            throw Refusal(Status::PreconditionFailed, "The player's items have changed since this revision.");
        }
        Store::Items merged = items;
        merged.merge(m_store.LoadItems(playerId));
        if (merged.size() > MAX_ITEMS_PER_PLAYER) throw Refusal(Status::TooLarge, "The player has too many items.");
        if (SizeOf(merged) > m_options.MaxPlayerBytes) {
            throw Refusal(Status::TooLarge, "The player's items are too large.");
        }
        return WithRevision(Reply{}, m_store.SaveItems(playerId, items));
    };
}

Service::Work Service::DeleteItems(Request request, const Arguments& projectAndPlayer) {
    return [this, token = std::move(request.BearerToken), player = projectAndPlayer[1]] {
        m_store.DeleteItems(Authorize(token, player));
        return Reply{};
    };
}

Service::Work Service::RedeemCode(Request request, const Arguments& codeAndPlayer) {
    RequireServiceToken(request);
    // A game that says nothing is of the kind that never confirms.
    const bool willConfirm =
        !request.Body.empty() && Member(ParseBody(request), "willConfirm", json::value_t::boolean).get<bool>();
    return [this, code = codeAndPlayer[0], playerId = codeAndPlayer[1], willConfirm] {
        if (!m_store.HasPlayer(playerId)) throw Refusal(Status::NotFound, "There is no such player.");
        // Read for every request, so that codes can be added while the backend runs.
        const json codes =
            json::parse(Support::Files::Read(m_options.Folder / "codes.json").value_or("{}"), nullptr, false);
        if (!codes.is_object()) throw std::runtime_error("codes.json does not hold a JSON object.");

        if (!codes.contains(code)) return Answer({{"status", "unknown"}});
        if (!m_store.Redeem(playerId, code, willConfirm)) return Answer({{"status", "redeemed"}});
        return Answer({{"status", "success"}, {"rewards", codes[code]}});
    };
}

Service::Work Service::ConfirmCode(Request request, const Arguments& codeAndPlayer) {
    RequireServiceToken(request);
    return [this, code = codeAndPlayer[0], playerId = codeAndPlayer[1]] {
        m_store.ConfirmRedemption(playerId, code);
        return Reply{};
    };
}

Service::Work Service::ReceiveBugReport(Request request, const Arguments&) {
    auto report = std::make_shared<const BugReports::Report>(m_reports.Read(std::move(request.Form)));
    return [this, report] {
        m_limits.AdmitReport(m_reports.Size(), report->Size());
        m_reports.Keep(*report, Now());
        return Reply{};
    };
}

std::string Service::PlayerOf(const std::string& secret, const std::string& peerAddress) {
    if (auto known = m_store.FindPlayer(secret)) return *known;
    m_limits.AdmitSignUp(peerAddress, m_store.PlayerCount(), Now());
    return m_store.AddPlayer(secret);
}

void Service::RequireServiceToken(const Request& request) const {
    if (m_options.ServiceToken.empty() || !Secrets::Match(request.BearerToken, m_options.ServiceToken)) {
        throw Refusal(Status::Unauthorized, "The service token is not valid.");
    }
}

std::string Service::Authorize(const std::string& accessToken, const std::string& playerId) {
    return Check(m_store.Authenticate(accessToken, Now()), playerId);
}

Reply Service::Describe(const Store::Session& session) const {
    return Answer({{"playerId", session.PlayerId},
                   {"accessToken", session.AccessToken},
                   {"refreshToken", session.RefreshToken},
                   {"expiresIn", m_options.TokenLifetime.count()}});
}

Store::Time Service::Now() const { return std::chrono::floor<std::chrono::seconds>(m_options.Now()); }

} // namespace Backend
