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
constexpr std::size_t MAX_LOGGED_BODY = 500;

Platform::BackendClient& Backend() { return Platform::Services::Current().Backend; }

void LogFailure(const HttpResponse& response) {
    if (response.IsAnswered()) {
        Log::Error("Error while saving data via REST API V1: {}", response.StatusName());
        Log::Error(response.Body.substr(0, MAX_LOGGED_BODY));
    } else {
        Log::Error("Error while saving data via REST API V1");
        Log::Error(response.TransportError);
    }
}

} // namespace

CloudSaveService::CloudSaveService() { Log::Info("[Save Service] Using Cloud Save Service"); }

Task<SaveValues> CloudSaveService::LoadKeys(GameStateOption keys) {
    std::vector<std::string> names;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        if (HasFlag(keys, key)) names.emplace_back(NameOf(key));
    }
    const auto items = co_await Backend().LoadItems(std::move(names));

    SaveValues values;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        if (const auto item = items.find(NameOf(key)); item != items.end() && HasFlag(keys, key)) {
            values.emplace_back(key, item->second);
        }
    }
    co_return values;
}

Task<bool> CloudSaveService::SaveKeys(SaveValues values, bool force) {
    // The gap is negative after the clock has been put back, which must not hold saves up until it catches up.
    if (!force && std::chrono::abs(Clock::UtcNow() - m_lastSaveTime) < MIN_SAVE_INTERVAL) co_return false;
    const SyncMark mark{AuthenticationHelper::PlayerID(), SaveCopies::LastUpdated(values)};
    const bool isStored = co_await SaveKeysRest(std::move(values), RETRIES, FIRST_RETRY_DELAY);
    if (isStored) mark.Save();
    m_lastSaveTime = Clock::UtcNow();
    co_return isStored;
}

Task<> CloudSaveService::Reset() { co_await Backend().DeleteAllItems(); }

Task<bool> CloudSaveService::SaveKeysRest(SaveValues values, int retries, std::chrono::milliseconds retryDelay) {
    if (AuthenticationHelper::PlayerID().empty()) {
        Log::Error("Error while saving data via REST API V1: nobody is signed in");
        co_return false;
    }

    const std::string body = DictionaryToJson(values);
    for (;; retryDelay *= 2) {
        const HttpResponse response = co_await Post(body);
        if (response.IsSuccess()) {
            Log::Info("Data saved successfully via REST API V1");
            co_return true;
        }
        LogFailure(response);
        if (response.Status == UNAUTHORIZED) Backend().NoteTokenRefused();

        const bool isWorthRetrying = !response.IsAnswered() || response.Status == REQUEST_TIMEOUT;
        if (!isWorthRetrying || retries-- < 1) co_return false;
        co_await RealSeconds(TotalSeconds(retryDelay));
    }
}

Task<HttpResponse> CloudSaveService::Post(std::string body) {
    // After a long pause the token has run out before the periodic refresh could notice.
    try {
        co_await Backend().RefreshIfDue();
    } catch (const std::exception& error) {
        co_return HttpResponse{.TransportError = error.what()};
    }
    AuthenticationHelper::Refresh();

    co_return co_await Http::Send(
        {.Method = "POST",
         .Url = Platform::BackendClient::ItemsUrl(AuthenticationHelper::PlayerID(), "item-batch"),
         .BearerToken = AuthenticationHelper::AuthToken(),
         .Json = std::move(body)});
}

std::string CloudSaveService::DictionaryToJson(const SaveValues& values) {
    std::vector<std::string> items;
    for (const auto& [key, text] : values) {
        items.push_back(fmt::format(R"({{ "key": "{}", "value": {} }})", NameOf(key), ToJson(text.value_or(""))));
    }
    return fmt::format(R"({{ "data": [{}]}})", fmt::join(items, ","));
}

} // namespace Velmora::Games::Tidelorn::Core
