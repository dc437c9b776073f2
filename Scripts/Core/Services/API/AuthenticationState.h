#pragma once

#include "Platform/GameServices/IGameServices.h"

namespace Velmora::Games::Tidelorn::Core {

/// The outcome of the last sign-in attempt.
enum class AuthenticationState {
    Uninitialized,
    Success,
    InternalError,
    Canceled,
    InternalSignInPlatformError, ///< The game services knew the player, but the backend did not take their code.
};

constexpr AuthenticationState ToAuthenticationState(Platform::SignInStatus status) {
    switch (status) {
        case Platform::SignInStatus::Success: return AuthenticationState::Success;
        case Platform::SignInStatus::InternalError: return AuthenticationState::InternalError;
        case Platform::SignInStatus::Canceled: return AuthenticationState::Canceled;
    }
    return AuthenticationState::Uninitialized;
}

} // namespace Velmora::Games::Tidelorn::Core
