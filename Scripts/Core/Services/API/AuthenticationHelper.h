#pragma once

#include <string>

#include "Scripts/Core/Services/API/AuthenticationState.h"

namespace Velmora::Games::Tidelorn::Core {

/// The backend sign-in as the rest of the game sees it. For the main thread; background work takes copies.
class AuthenticationHelper {
public:
    /// Both are empty while nobody is signed in.
    static const std::string& AuthToken() { return m_authToken; }
    static const std::string& PlayerID() { return m_playerID; }
    static AuthenticationState AuthState() { return m_authState; }

    /// Whether the backend client holds an access token, whatever was last noted here.
    static bool IsAuthenticated();

    /// Notes how a sign-in attempt has ended.
    static void Update(AuthenticationState authState);

    /// Takes over a token that the backend client has renewed. This one may be called from any thread.
    static void Refresh();

private:
    static void ReadSession();

    static inline std::string m_authToken;
    static inline std::string m_playerID;
    static inline AuthenticationState m_authState = AuthenticationState::Uninitialized;
};

} // namespace Velmora::Games::Tidelorn::Core
