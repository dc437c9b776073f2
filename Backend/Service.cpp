#include "Backend/Service.h"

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

json ParseBody(const Request& request) {
    if (!IsJson(request)) throw Refusal(Status::UnsupportedMediaType, "The body must be application/json.");
    const auto limitDepth = [](int depth, json::parse_event_t, json&) {
        if (depth > MAX_JSON_DEPTH) throw Refusal(Status::BadRequest, "The body is nested too deeply.");
        return true;
    };
    json body = json::parse(request.Body, limitDepth, false);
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

std::size_t SizeOf(const Store::Items& items) {
    std::size_t size = 0;
    for (const auto& [key, value] : items) size += key.size() + value.size();
    return size;
}

} // namespace

Service::Service(Options options)
    : m_options(std::move(options)),
      m_origins(m_options.PublicUrls),
      m_store(m_options.Folder / "backend.db", m_options.TokenLifetime, m_options.RefreshTokenLifetime),
      m_limits(m_options),
      m_reports(m_options.Folder / "reports", m_options.MaxReports, m_options.MaxReportBytes) {}

Reply Service::Handle(const Request& request) {
    m_origins.Check(request);
    struct Route {
        std::string_view Method;
        std::string_view Pattern;
        Reply (Service::*Handler)(const Request&, const Arguments&);
    };
    static constexpr Route ROUTES[] = {
        {"POST", "v1/auth/anonymous", &Service::SignInAnonymously},
        {"POST", "v1/auth/code", &Service::SignInWithCode},
        {"POST", "v1/auth/refresh", &Service::RefreshToken},
        {"POST", "v1/data/projects/*/players/*/item-query", &Service::LoadItems},
        {"POST", "v1/data/projects/*/players/*/item-batch", &Service::SaveItems},
        {"DELETE", "v1/data/projects/*/players/*/items", &Service::DeleteItems},
        {"POST", "api/code/*/*", &Service::RedeemCode},
        {"POST", "api/code/*/*/confirm", &Service::ConfirmCode},
        {"POST", "feedback", &Service::ReceiveBugReport},
    };

    for (const Route& route : ROUTES) {
        if (route.Method != request.Method) continue;
        if (const auto arguments = Match(route.Pattern, request.Path)) {
            const std::scoped_lock lock(m_mutex);
            return (this->*route.Handler)(request, *arguments);
        }
    }
    // These never wait for the store: a slow disk must not look like a lost connection.
    if (request.Method == "GET") {
        if (Match("health", request.Path)) return {};
        if (auto page = FindPage(request.Path)) return {.Body = *page, .ContentType = "text/html; charset=utf-8"};
    }
    throw Refusal(Status::NotFound, "There is nothing at this address.");
}

Reply Service::SignInAnonymously(const Request& request, const Arguments&) {
    const std::string playerId = PlayerOf(Identity(ParseBody(request), "device"), request);
    return Describe(m_store.OpenSession(playerId, Now()));
}

Reply Service::SignInWithCode(const Request& request, const Arguments&) {
    const json body = ParseBody(request);
    const std::string device = Identity(body, "device");
    const std::string account = Identity(body, "code");

    // A new account takes over the game that was begun on this device without one.
    if (const auto anonymous = m_store.PlayerKnownOnlyBy(device)) m_store.Link(account, *anonymous);
    const std::string playerId = PlayerOf(account, request);
    // On a day when the game services are down, the local sign-in then leads to the same game, not to an empty one.
    m_store.Link(device, playerId);
    return Describe(m_store.OpenSession(playerId, Now()));
}

Reply Service::RefreshToken(const Request& request, const Arguments&) {
    const auto session = m_store.RenewSession(Text(ParseBody(request), "refreshToken"), Now());
    if (!session) throw Refusal(Status::Unauthorized, "The session has ended.");
    return Describe(*session);
}

Reply Service::LoadItems(const Request& request, const Arguments& projectAndPlayer) {
    const Store::Items stored = m_store.LoadItems(Authorize(request, projectAndPlayer));
    const json body = ParseBody(request);
    const json& keys = Member(body, "keys", json::value_t::array);
    json items = json::object();
    for (const auto& [key, value] : stored) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) items[key] = value;
    }
    return Answer({{"items", items}});
}

Reply Service::SaveItems(const Request& request, const Arguments& projectAndPlayer) {
    const std::string playerId = Authorize(request, projectAndPlayer);
    const json body = ParseBody(request);
    Store::Items items;
    for (const json& item : Member(body, "data", json::value_t::array)) {
        const std::string key = Text(item, "key");
        if (key.empty() || key.size() > MAX_KEY_LENGTH) {
            throw Refusal(Status::BadRequest, "A key is empty or too long.");
        }
        items[key] = Text(item, "value");
    }

    Store::Items merged = items;
    merged.merge(m_store.LoadItems(playerId));
    if (merged.size() > MAX_ITEMS_PER_PLAYER) throw Refusal(Status::TooLarge, "The player has too many items.");
    if (SizeOf(merged) > m_options.MaxPlayerBytes) throw Refusal(Status::TooLarge, "The player's items are too large.");

    m_store.SaveItems(playerId, items);
    return {};
}

Reply Service::DeleteItems(const Request& request, const Arguments& projectAndPlayer) {
    m_store.DeleteItems(Authorize(request, projectAndPlayer));
    return {};
}

Reply Service::RedeemCode(const Request& request, const Arguments& codeAndPlayer) {
    RequireServiceToken(request);
    const std::string& code = codeAndPlayer[0];
    const std::string& playerId = codeAndPlayer[1];
    if (!m_store.HasPlayer(playerId)) throw Refusal(Status::NotFound, "There is no such player.");
    // A game that says nothing is of the kind that never confirms.
    const bool willConfirm =
        !request.Body.empty() && Member(ParseBody(request), "willConfirm", json::value_t::boolean).get<bool>();

    // Read for every request, so that codes can be added while the backend runs.
    const json codes =
        json::parse(Support::Files::Read(m_options.Folder / "codes.json").value_or("{}"), nullptr, false);
    if (!codes.is_object()) throw std::runtime_error("codes.json does not hold a JSON object.");

    if (!codes.contains(code)) return Answer({{"status", "unknown"}});
    if (!m_store.Redeem(playerId, code, willConfirm)) return Answer({{"status", "redeemed"}});
    return Answer({{"status", "success"}, {"rewards", codes[code]}});
}

Reply Service::ConfirmCode(const Request& request, const Arguments& codeAndPlayer) {
    RequireServiceToken(request);
    m_store.ConfirmRedemption(codeAndPlayer[1], codeAndPlayer[0]);
    return {};
}

Reply Service::ReceiveBugReport(const Request& request, const Arguments&) {
    const BugReports::Report report = m_reports.Read(request.Form);
    m_limits.AdmitReport(m_reports.Size(), report.Size());
    m_reports.Keep(report, Now());
    return {};
}

std::string Service::PlayerOf(const std::string& secret, const Request& request) {
    if (auto known = m_store.FindPlayer(secret)) return *known;
    m_limits.AdmitSignUp(request.PeerAddress, m_store.PlayerCount(), Now());
    return m_store.AddPlayer(secret);
}

void Service::RequireServiceToken(const Request& request) const {
    if (m_options.ServiceToken.empty() || !Secrets::Match(request.BearerToken, m_options.ServiceToken)) {
        throw Refusal(Status::Unauthorized, "The service token is not valid.");
    }
}

std::string Service::Authorize(const Request& request, const Arguments& projectAndPlayer) {
    const auto playerId = m_store.Authenticate(request.BearerToken, Now());
    if (!playerId) throw Refusal(Status::Unauthorized, "The access token is not valid or has expired.");
    if (*playerId != projectAndPlayer[1]) throw Refusal(Status::Forbidden, "The access token is another player's.");
    return *playerId;
}

Reply Service::Describe(const Store::Session& session) const {
    return Answer({{"playerId", session.PlayerId},
                   {"accessToken", session.AccessToken},
                   {"refreshToken", session.RefreshToken},
                   {"expiresIn", m_options.TokenLifetime.count()}});
}

Store::Time Service::Now() const { return std::chrono::floor<std::chrono::seconds>(m_options.Now()); }

} // namespace Backend
