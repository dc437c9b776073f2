/*
 * Runs the shared end of a sign-in: success or failure is noted in m_authState and passed to
 * AuthenticationHelper.
 */
#include "Scripts/Core/Services/API/APIService.h"

#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Platform/Services.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"

namespace Velmora::Games::Tidelorn::Core {

using namespace Engine;

APIService::RenamedUser::RenamedUser(std::string name)
    : m_user(Platform::Services::Current().GameServices->LocalUser()), m_name(std::move(name)) {}

Task<bool> APIService::SignInToBackend(Task<> attempt, AuthenticationState failure) {
    try {
        co_await attempt;
    } catch (const std::exception&) {
        Fail(failure);
        co_return false;
    }
    m_authState = AuthenticationState::Success;
    AuthenticationHelper::Update(m_authState);
    Log::Info("PlayerID: {}", AuthenticationHelper::PlayerID());
    Log::Info("SignIn is successful.");
    co_return true;
}

// Call it from a catch block, as it logs the current exception. Listeners come last, so they
// already see the new state.
void APIService::Fail(AuthenticationState state) {
    m_authState = state;
    Log::Exception();
    AuthenticationHelper::Update(state);
    OnAuthenticationFailed.Invoke(this, state);
}

void APIService::CheckProgress(float progress) {
    // Written as a negated range so that NaN, which fails every comparison, is rejected too; 0 and
    // 100 pass.
    if (!(progress >= 0 && progress <= 100)) throw OutOfRangeError("Progress must be between 0 and 100.");
}

} // namespace Velmora::Games::Tidelorn::Core
