/*
 * Keeps a copy of the backend session that is filled only after a successful sign-in, and refills
 * it through the frame queue when the token has been renewed.
 */
#include "Scripts/Core/Services/API/AuthenticationHelper.h"

#include "Platform/Services.h"
#include "Scripts/ORM/Helpers/ActionQueue.h"

namespace Velmora::Games::Tidelorn::Core {

bool AuthenticationHelper::IsAuthenticated() {
    return Platform::Services::Exists() && !Platform::Services::Current().Backend.AccessToken().empty();
}

void AuthenticationHelper::Update(AuthenticationState authState) {
    // The state has to be set first, since ReadSession tests it; after any outcome but Success the
    // cleared strings stay empty.
    m_authState = authState;
    m_authToken.clear();
    m_playerID.clear();
    ReadSession();
}

void AuthenticationHelper::Refresh() { ORM::ActionQueue::EnqueueFrame(&ReadSession); }

void AuthenticationHelper::ReadSession() {
    if (m_authState != AuthenticationState::Success) return;
    const Platform::BackendClient& backend = Platform::Services::Current().Backend;
    m_authToken = backend.AccessToken();
    m_playerID = backend.PlayerId();
}

} // namespace Velmora::Games::Tidelorn::Core
