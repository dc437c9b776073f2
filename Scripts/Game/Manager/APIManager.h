#pragma once

#include "Scripts/Core/Definitions/AchievementDefinition.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Core/Services/API/IAPIService.h"
#include "Scripts/Game/Manager/Manager.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Engine {
class Canvas;
}

namespace Velmora::Games::Tidelorn::Core {
class PauseChangeArgs;
}

namespace Velmora::Games::Tidelorn::Game {

namespace UI {
class ButtonControl;
}

/// Connects the game to the platform. It asks for consent, signs the player in and loads their game; afterwards it
/// reports achievements, schedules notifications, asks for a review and saves on a pause.
class APIManager final : public Manager<APIManager>, public Core::ILoadable {
public:
    /// The platform's answer to the question of data collection.
    static inline Signal<> OnConsentGiven;
    static inline Signal<> OnConsentDenied;
    /// The same answer again, once there is a user whom it is about.
    static inline Signal<> OnPostLoginConsentGiven;
    static inline Signal<> OnPostLoginConsentDenied;

    static void Describe(Engine::Fields<APIManager>& fields);
    Core::LoadItem LoadItem() const override { return m_loadItem; }

    /// The platform's id of the user, not the backend's. Both are empty while there is none.
    std::string PlayerId() const;
    std::string APIName() const { return m_apiService ? m_apiService->ServiceName() : ""; }
    static bool IsSimulated();

    /// Has the achievement's latest progress, from 0 to 100, go with the next periodic report.
    void RequestAchievementUpdate(const Core::AchievementData& achievement, float percent);
    void UnlockAchievement(const Core::AchievementData& achievement) { Service().ReportAchievement(achievement, 100); }

    Engine::Task<> RequestPlatformUI() { return Service().RequestPlatformUI(); }
    Engine::Task<> RequestRating();
    Engine::Task<bool> CheckIfPreOrdered() { co_return false; }

    /// Changes to the local sign-in, and runs it.
    Engine::Task<> InitFallbackAuthentication();

    /// One of the two texts that the notification has for this time of day.
    static std::string GetRandomNotificationMessage(Core::NotificationName name);

private:
    struct AchievementProgress {
        Core::AchievementData Achievement;
        float Percent;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { Start(); }
    void OnFrame() override;
    void OnQuit() override;

    void ListenToService();
    Core::IAPIService& Service() const;

    Engine::Task<> Start();
    void AskForConsent();
    void CheckConsent();
    Engine::Task<> ConsentGiven();
    void AnnouncePostLoginConsent() const;
    Engine::Task<> SignIn();

    Engine::Task<> OnAuthenticated();
    void OnAuthenticationFailed(Core::AuthenticationState state);
    /// Shows the error, unless the backend is out of reach during the loading, whose notice says so.
    Engine::Task<> ReportSignInFailure(Core::AuthenticationState state);
    void OnAPIServiceRequestFallback();
    void OnLocalSignIn();
    void OnRetrySignIn();
    void ShowSignInCanvas(bool isShown);

    void UpdateAchievements();
    void OnReset();
    void SaveOnPause(const Core::PauseChangeArgs& pause);

    Engine::Task<> InitPush();
    Engine::Task<> OnUpdatedSettings();
    Engine::Task<> AskForPushPermission();

    bool m_hasInitializationStarted = false;
    Core::LoadItem m_loadItem{"APIManager", 1};
    std::unique_ptr<Core::IAPIService> m_apiService;
    /// Kept because it may be replaced from within one of its own signals.
    std::vector<std::unique_ptr<Core::IAPIService>> m_replacedServices;
    std::vector<AchievementProgress> m_achievementUpdateRequested;
    std::optional<bool> m_consentGiven;
    ORM::Subscriptions m_subscriptions;
    Engine::Timer m_refreshTimer;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<UI::ButtonControl> m_SignInLocalyButton;
    Engine::Ref<UI::ButtonControl> m_RetrySignInButton;
};

} // namespace Velmora::Games::Tidelorn::Game
