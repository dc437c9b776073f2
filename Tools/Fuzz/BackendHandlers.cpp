#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "Backend/Service.h"
#include "Support/Files.h"
#include "Support/Url.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {
namespace {

using Backend::Reply;
using Backend::Request;

/// Each route that the backend serves, with what its path needs. The first byte of an input picks one by its value
/// modulo 16 ('0' to '9' pick them in order); the other values, such as '*', leave method and target to the input.
constexpr std::pair<std::string_view, std::string_view> ROUTES[] = {
    {"POST", "/v1/auth/anonymous"},
    {"POST", "/v1/auth/code"},
    {"POST", "/v1/auth/refresh"},
    {"POST", "/v1/data/projects/tidelorn/players/$PLAYER/item-query"},
    {"POST", "/v1/data/projects/tidelorn/players/$PLAYER/item-batch"},
    {"DELETE", "/v1/data/projects/tidelorn/players/$PLAYER/items"},
    {"POST", "/api/code/GIFT/$PLAYER"},
    {"POST", "/feedback"},
    {"GET", "/health"},
    {"HEAD", "/fr"},
};
constexpr unsigned SELECTORS = 16;

constexpr std::string_view DEVICE = "a-secret-that-no-input-is-likely-to-guess";

std::string_view TakeLine(std::string_view& input) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    std::string_view line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

/// What a header or a method can hold once the HTTP library has read it: a C string.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    while (text.ends_with(' ') || text.ends_with('\t')) text.remove_suffix(1);
    return text;
}

/// The server's reason for a refusal goes out in JSON, which takes nothing but UTF-8.
bool IsSendable(const char* text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

/// A backend with codes, and a player who is signed in to it.
class Site {
public:
    Site() {
        Support::Files::Write(m_folder.Path() / "codes.json", R"({"GIFT": {"tokenRewards": "GoldLootbox*1"}})");
        Exchange("0\ncontent-type: application/json\n\n{\"device\": \"" + std::string(DEVICE) + "\"}");
        Require(!m_token.empty(), "the player signs in");
    }

    /// Handles the input's request as the server does, the work with the store included.
    void Exchange(std::string_view input) {
        auto request = Decode(input);
        if (!request) return;
        try {
            const auto admission = m_service.Admit(*request);
            auto outcome = m_service.Handle(std::move(*request), admission);
            auto* work = std::get_if<Backend::Service::Work>(&outcome);
            Follow(work ? (*work)() : std::get<Reply>(outcome));
        } catch (const Backend::Refusal& refusal) {
            Require(IsSendable(refusal.what()), "a refusal's reason can be sent");
        } catch (const std::exception& error) {
            Require(false, "no request makes the backend fail: " + std::string(error.what()));
        }
    }

private:
    /// The first line picks the route, or gives "METHOD TARGET"; then come lines of "Name: value" up to an empty
    /// one, and the body. Nothing if the target is malformed, which the server refuses as it reads the head.
    std::optional<Request> Decode(std::string_view input) const {
        Request request{.PeerAddress = "127.0.0.1"};
        std::string_view line = TakeLine(input);
        std::string target;
        const auto selector = line.empty() ? 0u : static_cast<unsigned char>(line.front()) % SELECTORS;
        if (!line.empty()) line.remove_prefix(1);
        if (selector < std::size(ROUTES)) {
            request.Method = ROUTES[selector].first;
            target = Fill(ROUTES[selector].second) + Fill(line);
        } else {
            const std::size_t space = std::min(line.find(' '), line.size());
            request.Method = UpToNul(line.substr(0, space));
            target = Fill(line.substr(std::min(space + 1, line.size())));
        }
        // As the server splits it: each segment decoded by itself, the empty ones left out.
        for (const auto part : std::string_view(target).substr(0, target.find('?')) | std::views::split('/')) {
            const auto segment = Support::PercentDecode({part.begin(), part.end()});
            if (!segment) return std::nullopt;
            if (!segment->empty()) request.Path.push_back(*segment);
        }

        for (std::string_view header; !(header = TakeLine(input)).empty();) {
            const std::size_t colon = header.find(':');
            if (colon == header.npos) continue;
            std::string name(UpToNul(header.substr(0, colon)));
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            const std::string value = Fill(Trim(UpToNul(header.substr(colon + 1))));
            const auto [known, isNew] = request.Headers.try_emplace(name, value);
            if (!isNew) known->second.append(", ").append(value);
            if (isNew && name == "authorization" && value.starts_with("Bearer ")) {
                request.BearerToken = value.substr(std::string_view("Bearer ").size());
            }
        }
        request.Body = Fill(input);
        return request;
    }

    /// Takes the player's newest tokens, as the game does: a refresh replaces them, and many sign-ins end the oldest.
    void Follow(const Reply& reply) {
        if (reply.Body.find("\"accessToken\"") == reply.Body.npos) return;
        const auto session = nlohmann::json::parse(reply.Body, nullptr, false);
        if (!session.is_object() || !session.contains("accessToken")) return;
        if (m_player.empty()) m_player = session.at("playerId");
        if (session.at("playerId") != m_player) return;
        m_token = session.at("accessToken");
        m_refreshToken = session.at("refreshToken");
    }

    /// What a client would put in place of $PLAYER, $TOKEN and $REFRESH.
    std::string Fill(std::string_view text) const {
        std::string filled(text);
        for (const auto& [name, value] : {std::pair<std::string_view, const std::string&>{"$PLAYER", m_player},
                                          {"$TOKEN", m_token},
                                          {"$REFRESH", m_refreshToken}}) {
            for (std::size_t at = 0; (at = filled.find(name, at)) != filled.npos; at += value.size()) {
                filled.replace(at, name.size(), value);
            }
        }
        return filled;
    }

    Tests::TemporaryFolder m_folder;
    Backend::Service m_service{{
        .Folder = m_folder.Path(),
        .ServiceToken = "service",
        .Now = [] { return std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12); },
        .OnError = [](const std::string& error) { Require(false, "no request makes the backend fail: " + error); },
    }};
    std::string m_player;
    std::string m_token;
    std::string m_refreshToken;
};

} // namespace

void BackendHandlers(std::string_view input) {
    static Site site;
    site.Exchange(input);
}

} // namespace Fuzz
