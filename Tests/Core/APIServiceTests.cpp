/*
 * Signs in through the Google Play, the Android fallback and the mock service against the backend
 * that ServicesTest provides. The fixture's Run awaits a service's Initialize and returns the
 * signals it fired, in order. The outcome also lands in the static AuthenticationHelper and
 * LocalState, which the services share, so the order of the runs within a test matters.
 */
#include "Engine/Storage/Configuration.h"
#include "Scripts/Core/Definitions/AchievementDefinition.h"
#include "Scripts/Core/Services/API/AndroidFallbackAPIService.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Services/API/MockAPIService.h"
#include "Scripts/Core/Static/LocalState.h"
#include "Tests/Common/ServicesTest.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::SizeIs;

class SignIn : public ServicesTest {
protected:
    /// Signs in, and gives the signals that were fired.
    std::vector<std::string> Run(IAPIService& service) {
        std::vector<std::string> fired;
        // Declared after `fired`, so it is destroyed before the list that the callbacks write to.
        Owner listener;
        service.OnAuthenticated.Subscribe({&listener, [&] { fired.push_back("authenticated"); }});
        service.OnAuthenticationFailed.Subscribe({&listener, [&] { fired.push_back("failed"); }});
        service.OnRequestFallback.Subscribe({&listener, [&] { fired.push_back("fallback"); }});
        try {
            Await(service.Initialize());
        } catch (const std::exception& error) {
            // Comes after the signals fired before the throw, as in "fallback", "threw Failed".
            fired.push_back(std::string("threw ") + error.what());
        }
        return fired;
    }
};

TEST_F(SignIn, FallsBackFromTheAutomaticLoginToTheManualOneAndThenAsksForALocalOne) {
    // Three logins are to fail: the automatic and the manual one of the first run, then the
    // automatic one of the second, whose manual login succeeds. Hence the two automatic errors
    // below.
    Configuration::Set("GAME_SERVICES_FAILED_LOGINS", "3");
    GooglePlayAPIService service;
    EXPECT_THAT(Run(service), ElementsAre("fallback", "threw Failed"));
    EXPECT_FALSE(AuthenticationHelper::IsAuthenticated());

    EXPECT_THAT(Run(service), ElementsAre("authenticated"));
    EXPECT_EQ(AuthenticationHelper::AuthToken(), Services->Backend.AccessToken());
    EXPECT_THAT(TakeErrors(), ElementsAre("Automatic Login Unsuccessful", "Automatic Login Unsuccessful"));
    for (const std::string& secret : {service.AuthToken(), AuthenticationHelper::AuthToken()}) {
        EXPECT_THAT(Infos, testing::Each(testing::Not(testing::HasSubstr(secret))));
    }
}

TEST_F(SignIn, AnUnreachableBackendFailsEitherSignInAndForgetsTheEarlierOne) {
    GooglePlayAPIService services;
    AndroidFallbackAPIService local;
    // This sign-in succeeds and leaves a player behind. Without it, the empty PlayerID below would
    // not show that a failure clears the earlier one.
    Run(services);
    Configuration::Set("BACKEND_URL", "http://127.0.0.1:1");

    EXPECT_THAT(Run(services), ElementsAre("failed"));
    EXPECT_EQ(services.AuthState(), AuthenticationState::InternalSignInPlatformError);
    EXPECT_EQ(AuthenticationHelper::PlayerID(), "");
    EXPECT_THAT(Run(local), ElementsAre("failed"));
    EXPECT_EQ(local.AuthState(), AuthenticationState::InternalError);
    EXPECT_EQ(local.User(), nullptr);
    EXPECT_FALSE(LocalState::LoginLocal());
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SignIn, TheAnonymousServicesReachTheDevicesPlayerButOnlyTheLocalOneIsRemembered) {
    GooglePlayAPIService services;
    Run(services);
    // Kept for comparison: the local service must reach this same player, whose ID it gives as its
    // token.
    const std::string player = AuthenticationHelper::PlayerID();

    MockAPIService mock;
    EXPECT_THAT(Run(mock), ElementsAre("authenticated"));
    EXPECT_EQ(mock.AuthToken(), "NOAUTH");
    EXPECT_FALSE(LocalState::LoginLocal());

    AndroidFallbackAPIService local;
    EXPECT_THAT(Run(local), ElementsAre("authenticated"));
    EXPECT_EQ(local.AuthToken(), player);
    EXPECT_EQ(local.User()->DisplayName(), "Local");
    EXPECT_TRUE(LocalState::LoginLocal());
}

TEST_F(SignIn, AchievementProgressMustBeAPercentage) {
    const auto achievement = FromJson<AchievementData>(R"({"m_KeyPlaystore": "first"})");
    GooglePlayAPIService service;
    // Nobody is signed in yet, so even a valid progress is refused.
    EXPECT_THAT([&] { Await(service.ReportAchievement(achievement, 5)); },
                testing::ThrowsMessage<Exception>("Failed to report achievement to Google Play Games."));
    Run(service);

    // A default-made achievement is let through even at 150, while the fallback service below
    // checks the range for one too.
    Await(service.ReportAchievement({}, 150));
    Await(service.ReportAchievement(achievement, 100));
    // Just outside 0 to 100 on either side, and NaN, for which both `< 0` and `> 100` are false,
    // so a check made of those two alone would miss it.
    for (const float progress : {-1.0f, 100.5f, std::nanf("")}) {
        EXPECT_THROW(Await(service.ReportAchievement(achievement, progress)), OutOfRangeError);
        EXPECT_THROW(AndroidFallbackAPIService().ReportAchievement({}, progress), OutOfRangeError);
    }
    // The refused reports have left the stored 100 as it was.
    EXPECT_THAT(Await(service.LoadAchievements()), ElementsAre(Platform::AchievementRecord{"first", 100}));
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Core
