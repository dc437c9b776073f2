/*
 * Signs in to the backend anonymously on a non-mobile device, and names the local user after the
 * system's account.
 */
#include "Scripts/Core/Services/API/MockAPIService.h"

#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Platform/Services.h"

namespace Velmora::Games::Tidelorn::Core {

using namespace Engine;

MockAPIService::MockAPIService() {
    // A fixed text, which Initialize hands to OnAuthenticated.
    m_authToken = "NOAUTH";
    Log::Info("[API Service] The application is running on a non-mobile device. Using MockService.");
}

Task<> MockAPIService::Initialize() {
    Platform::BackendClient& backend = Platform::Services::Current().Backend;
    if (!co_await SignInToBackend(backend.SignInAnonymously(), AuthenticationState::InternalError)) co_return;
    // getenv gives null when USER is not set, and a string must not be built from null, so the
    // name is then empty.
    const char* systemUser = std::getenv("USER");
    m_user.emplace(systemUser ? systemUser : "");
    OnAuthenticated.Invoke(this, m_authToken);
}

Task<> MockAPIService::ReportAchievement(const AchievementData&, float progress) {
    CheckProgress(progress);
    return {};
}

Task<> MockAPIService::RequestRating() {
    Log::Info("Requesting Rating is not supported on this platform.");
    co_return;
}

} // namespace Velmora::Games::Tidelorn::Core
