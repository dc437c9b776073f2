/*
 * Reads and writes the player's sections as items of the backend, and keeps two devices from
 * overwriting each other. SaveKeys takes the revision last agreed with the cloud from the
 * SyncMark, SaveKeysRest posts the batch on that condition, and the new revision goes back into
 * the mark. If the cloud has moved on, the batch is dropped and m_onOutdated is called. Saving
 * needs a signed-in player, whose id and token come from AuthenticationHelper.
 */
#include "Scripts/Core/Services/Save/CloudSaveService.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Engine/Net/Http.h"
#include "Engine/Time/Clock.h"
#include "Platform/Services.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Services/Save/SaveCopies.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

using namespace Engine;

constexpr int RETRIES = 3;
constexpr std::chrono::milliseconds FIRST_RETRY_DELAY(200);
constexpr int UNAUTHORIZED = 401;
constexpr int REQUEST_TIMEOUT = 408;
constexpr int PRECONDITION_FAILED = 412;
constexpr std::size_t MAX_LOGGED_BODY = 500;

Platform::BackendClient& Backend() { return Platform::Services::Current().Backend; }

void LogFailure(const HttpResponse& response) {
    if (response.IsAnswered()) {
        Log::Error("Error while saving data via REST API V1: {}", response.StatusName());
        // An error page can be long, so at most its first 500 bytes are logged.
        Log::Error(response.Body.substr(0, MAX_LOGGED_BODY));
    } else {
        Log::Error("Error while saving data via REST API V1");
        Log::Error(response.TransportError);
    }
}

} // namespace

CloudSaveService::CloudSaveService(std::function<void()> onOutdated) : m_onOutdated(std::move(onOutdated)) {
    Log::Info("[Save Service] Using Cloud Save Service");
}

Task<SaveValues> CloudSaveService::LoadKeys(GameStateOption keys) {
    std::vector<std::string> names;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        if (HasFlag(keys, key)) names.emplace_back(NameOf(key));
    }
    const auto [items, revision] = co_await Backend().LoadItems(std::move(names));
    m_loadedRevision = revision;

    // A key that the cloud does not hold gets no entry at all, and an item that was not asked for
    // is dropped.
    SaveValues values;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        if (const auto item = items.find(NameOf(key)); item != items.end() && HasFlag(keys, key)) {
            values.emplace_back(key, item->second);
        }
    }
    co_return values;
}

Task<bool> CloudSaveService::SaveKeys(SaveValues values, bool force) {
    // The game's clock never goes back, but a device's that the tests step anew can.
    if (!force && std::chrono::abs(Clock::GameNow() - m_lastSaveTime) < MIN_SAVE_INTERVAL) co_return false;
    // The time must be read before the values are moved into SaveKeysRest. A revision agreed for
    // another player is not used; the batch then goes out with an empty revision and so without a
    // condition.
    SyncMark mark{AuthenticationHelper::PlayerID(), SaveCopies::LastUpdated(values)};
    if (const auto agreed = SyncMark::Load(); agreed && agreed->PlayerId == mark.PlayerId) {
        mark.Revision = agreed->Revision;
    }
    const auto revision = co_await SaveKeysRest(std::move(values), mark.Revision, RETRIES, FIRST_RETRY_DELAY);
    if (revision) {
        mark.Revision = *revision;
        mark.Save();
    }
    // Noted after a failed attempt too. If an attempt ends at 10.0 s, an unforced save at 10.4 s
    // is turned away and one at 11.0 s goes through.
    m_lastSaveTime = Clock::GameNow();
    co_return revision.has_value();
}

Task<> CloudSaveService::Reset() { co_await Backend().DeleteAllItems(); }

Task<std::optional<std::string>> CloudSaveService::SaveKeysRest(SaveValues values, std::string revision, int retries,
                                                                std::chrono::milliseconds retryDelay) {
    if (AuthenticationHelper::PlayerID().empty()) {
        Log::Error("Error while saving data via REST API V1: nobody is signed in");
        co_return std::nullopt;
    }

    const std::string body = DictionaryToJson(values);
    // With 3 retries from 200 ms, up to four posts are sent, with waits of 200, 400 and 800 ms
    // between them. Post gets copies, so that body and revision are still there for the next
    // round.
    for (;; retryDelay *= 2) {
        const HttpResponse response = co_await Post(body, revision);
        if (response.IsSuccess()) {
            Log::Info("Data saved successfully via REST API V1");
            co_return response.Header("etag");
        }
        // Another device has saved since this one last read the cloud. Its batch would mix two games, so the load
        // chooses between them again.
        if (response.Status == PRECONDITION_FAILED) {
            Log::Warning("[Save Service] The Cloud Save has changed since this device last read it, loading again");
            if (m_onOutdated) m_onOutdated();
            co_return std::nullopt;
        }
        LogFailure(response);
        // A refused token is reported to the backend client, but the batch is not sent again: any
        // answer other than a time-out ends the loop.
        if (response.Status == UNAUTHORIZED) Backend().NoteTokenRefused();

        const bool isWorthRetrying = !response.IsAnswered() || response.Status == REQUEST_TIMEOUT;
        if (!isWorthRetrying || retries-- < 1) co_return std::nullopt;
        co_await RealSeconds(TotalSeconds(retryDelay));
    }
}

Task<HttpResponse> CloudSaveService::Post(std::string body, std::string revision) {
    // After a long pause the token has run out before the periodic refresh could notice.
    try {
        co_await Backend().RefreshIfDue();
    } catch (const std::exception& error) {
        // The exception becomes a response, so that the loop in SaveKeysRest logs it instead of
        // letting it escape from the save.
        co_return HttpResponse{.TransportError = error.what()};
    }
    AuthenticationHelper::Refresh();

    HttpRequest request{.Method = "POST",
                        .Url = Platform::BackendClient::ItemsUrl(AuthenticationHelper::PlayerID(), "item-batch"),
                        .BearerToken = AuthenticationHelper::AuthToken(),
                        .Json = std::move(body)};
    if (!revision.empty()) request.Headers.emplace("If-Match", std::move(revision));
    co_return co_await Http::Send(std::move(request));
}

// A section without text is sent as an empty string. No values at all give { "data": []}.
std::string CloudSaveService::DictionaryToJson(const SaveValues& values) {
    std::vector<std::string> items;
    for (const auto& [key, text] : values) {
        items.push_back(fmt::format(R"({{ "key": "{}", "value": {} }})", NameOf(key), ToJson(text.value_or(""))));
    }
    return fmt::format(R"({{ "data": [{}]}})", fmt::join(items, ","));
}

} // namespace Velmora::Games::Tidelorn::Core
