/*
 * Signs the player in through the backend alone, and announces it only once the user, the token
 * and the local-login flag are all set.
 */
#include "Scripts/Core/Services/API/AndroidFallbackAPIService.h"

#include "Engine/Core/Log.h"
#include "Platform/Services.h"
#include "Scripts/Core/Static/LocalState.h"

namespace Velmora::Games::Tidelorn::Core {

using namespace Engine;

AndroidFallbackAPIService::AndroidFallbackAPIService() {
    Log::Warning("[API Service] Google Play is not available on this platform. Using FallbackService.");
}

Task<> AndroidFallbackAPIService::ReportAchievement(const AchievementData&, float progress) {
    CheckProgress(progress);
    return {};
}

Task<> AndroidFallbackAPIService::SignInAnonymously() {
    Platform::BackendClient& backend = Platform::Services::Current().Backend;
    // A refused sign-in ends here: m_user is left as it was, the login is not recorded as local
    // and OnAuthenticated is not raised.
    if (!co_await SignInToBackend(backend.SignInAnonymously(), AuthenticationState::InternalError)) co_return;
    m_user.emplace("Local");
    m_authToken = backend.PlayerId();
    LocalState::SetLoginLocal(true);
    OnAuthenticated.Invoke(this, m_authToken);
}

} // namespace Velmora::Games::Tidelorn::Core
