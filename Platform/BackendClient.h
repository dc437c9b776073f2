#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Owner.h"
#include "Engine/Net/HttpMessage.h"
#include "Engine/Time/DateTime.h"

namespace Platform {

/// The game's side of the backend: the player's session and their items in the cloud. A refusal, or no answer,
/// fails the task.
class BackendClient final : public Engine::Owner {
public:
    using Items = std::map<std::string, std::string>;

    /// Items as the cloud holds them, with the revision that it gives them; empty if it gives none.
    struct StoredItems {
        Items Values;
        std::string Revision;
    };

    /// The file holds the secret by which the backend knows this device.
    explicit BackendClient(std::filesystem::path deviceFile) : m_deviceFile(std::move(deviceFile)) {}

    /// Checks the configured addresses, without contacting them, and says what is wrong with the first that is wrong.
    Engine::Task<> Initialize();

    /// As the player who first signed in on this device, or as a new one.
    Engine::Task<> SignInAnonymously();
    Engine::Task<> SignInWithCode(std::string gameServicesCode);

    /// Both are empty until a sign-in has succeeded.
    const std::string& PlayerId() const { return m_playerId; }
    const std::string& AccessToken() const { return m_accessToken; }

    /// Gets a new access token once the present one has lived half its life, or has been refused.
    Engine::Task<> RefreshIfDue();
    void NoteTokenRefused() { m_refreshAt = {}; }

    /// Those of the keys that the cloud holds.
    Engine::Task<StoredItems> LoadItems(std::vector<std::string> keys);
    Engine::Task<> DeleteAllItems();

    /// The address of an operation on one player's items.
    static std::string ItemsUrl(const std::string& playerId, std::string_view operation);

private:
    Engine::Task<> OpenSession(std::string method, Items credentials);
    Engine::Task<Engine::HttpResponse> CallOnItems(std::string method, std::string operation, std::string json);

    std::filesystem::path m_deviceFile;
    std::string m_playerId;
    std::string m_accessToken;
    std::string m_refreshToken;
    Engine::TimeSpan m_issuedAt{};
    Engine::TimeSpan m_refreshAt{};
};

} // namespace Platform
