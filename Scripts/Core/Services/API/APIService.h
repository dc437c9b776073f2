#pragma once

#include "Engine/Core/Owner.h"
#include "Scripts/Core/Services/API/IAPIService.h"

namespace Velmora::Games::Tidelorn::Core {

/// What the API services share: the state of the sign-in, and the ways in which it ends.
class APIService : public Engine::Owner, public IAPIService {
public:
    const std::string& AuthToken() const final { return m_authToken; }
    AuthenticationState AuthState() const final { return m_authState; }
    Engine::Task<bool> RequestDataCollectionPermission() final { co_return true; }
    Engine::Task<bool> HasPreOrdered() final { co_return false; }

protected:
    /// The platform's user under another name.
    class RenamedUser final : public Platform::ILocalUser {
    public:
        explicit RenamedUser(std::string name);

        std::string Id() const override { return m_user.Id(); }
        std::string DisplayName() const override { return m_name; }
        bool IsAuthenticated() const override { return m_user.IsAuthenticated(); }

    private:
        const Platform::ILocalUser& m_user;
        std::string m_name;
    };

    /// Waits for a backend sign-in and notes its outcome. A failure is also announced, as `failure`.
    Engine::Task<bool> SignInToBackend(Engine::Task<> attempt, AuthenticationState failure);
    /// Logs the exception that is being handled, and announces the failure.
    void Fail(AuthenticationState state);
    static void CheckProgress(float progress);

    std::string m_authToken;
    AuthenticationState m_authState = AuthenticationState::Uninitialized;
};

} // namespace Velmora::Games::Tidelorn::Core
