/*
 * Launches the game from its loading scene with test services and checks what reaches the outside:
 * adverts, analytics, notifications, review requests, achievements and redeemed codes.
 * LaunchedGame starts the game and reads back the journals that the services write as lines of
 * JSON; RedeemedCodes adds a backend for codes and helpers to enter a code and to ask for its
 * status. Several tests quit and launch again in the same folder, so the second run finds the
 * first one's save and journals. Services and data files that a launch depends on must be in place
 * before Launch() is called.
 */
#include <nlohmann/json.hpp>

#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/UI/InputField.h"
#include "Platform/Adverts/AdvertCard.h"
#include "Platform/Adverts/HouseAdverts.h"
#include "Platform/Notifications/LocalNotifications.h"
#include "Scripts/Core/Initialization/Loader.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Services/Save/CloudSaveService.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/LocalState.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Manager/APIManager.h"
#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Modals/CodeConfirmations.h"
#include "Scripts/Game/UI/Modals/ErrorModal.h"
#include "Scripts/Game/UI/Modals/IconModal.h"
#include "Scripts/Game/UI/Modals/Modal.h"
#include "Scripts/Game/UI/Modals/RewardModal.h"
#include "Support/Files.h"
#include "Tests/Common/FullDisk.h"
#include "Tests/Common/ServicesTest.h"

namespace Velmora::Games::Tidelorn::Game {

namespace {

using namespace Engine;
using namespace Core;
using nlohmann::json;
using Platform::AdvertOutcome;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The whole game, from its loading scene on.
class LaunchedGame : public ServicesTest {
protected:
    void Launch() {
        // Consent is given before the loading scene exists, so that loading does not have to wait
        // for the player.
        LocalState::SetPrivacyAccepted(true);
        Scene::Load(Template("Scenes/Loading"));
        RunSeconds(2);
        // The method returns void because a failing ASSERT leaves it with a plain return.
        ASSERT_FALSE(Loader::IsLoading());
    }

    std::vector<json> Recorded(std::string_view journal, std::string_view event) const {
        // Journal lines may still be waiting on a background job, so reading before those are done
        // could miss the latest entries.
        BackgroundJob::WaitForAll(std::chrono::minutes(1));
        std::vector<json> entries;
        // A journal that does not exist yet reads as empty and gives no entries. The journal is
        // read from its start, so counts include earlier launches in the same test.
        std::istringstream lines(Support::Files::Read(Folder / journal).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (json entry = json::parse(line); entry["event"] == event) entries.push_back(entry);
        }
        return entries;
    }

    void ShowAd(const std::string& name) {
        // The name is captured by copy, since the callbacks run long after this call has returned.
        AdsManager::Instance()->ShowAd({this, [=, this] { m_calls.push_back(name + " rewarded"); }},
                                       {this, [=, this] { m_calls.push_back(name + " failed"); }});
    }

    std::vector<std::string> m_calls;
};

TEST_F(LaunchedGame, ADiskThatFillsUpIsShownToThePlayerOnce) {
    Launch();
    {
        // The disk is full as long as this object lives. The changed level gives the game
        // something to save, and three seconds let it try; afterwards writing works again, and the
        // failure must still have led to a single dialog.
        const Tests::FullDisk fullDisk;
        GameState::VIP().SetLevel(1);
        RunSeconds(3);
    }
    RunSeconds(2);
    EXPECT_THAT(Scene::FindAll<UI::ErrorModal>(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("disk full")));
}

TEST_F(LaunchedGame, EveryAdvertEndsInOneCallbackAndLeavesTheNextOneReady) {
    Launch();
    struct Case {
        AdvertOutcome Outcome;
        std::string Call;
        std::size_t DialogsSoFar;
    };
    // Dialogs are not closed between rounds, so the last column is a running total. The failed
    // advert and the missing one add a dialog each, while closing early or earning the reward adds
    // none: 0, 0, 1, 1, 2.
    const Case cases[] = {{AdvertOutcome::Close, "ad failed", 0},
                          {AdvertOutcome::Reward, "ad rewarded", 0},
                          {AdvertOutcome::Fail, "ad failed", 1},
                          {AdvertOutcome::Reward, "ad rewarded", 1},
                          {AdvertOutcome::None, "ad failed", 2}};
    for (const auto& [outcome, call, dialogs] : cases) {
        Platform::HouseAdverts::SetOutcome(outcome);
        ShowAd("ad");
        // An advert has to be watched for five seconds, so this is just long enough for a reward.
        RunSeconds(5.2);
        // Emptying the list in the same step leaves the next round with its own calls. A second
        // callback for one advert would show up as an extra element.
        EXPECT_THAT(std::exchange(m_calls, {}), ElementsAre(call));
        EXPECT_THAT(Scene::FindAll<UI::IconModal>(), SizeIs(dialogs));
        EXPECT_EQ(Scene::Find<Platform::AdvertCard>(), nullptr);
    }
    // Two of the five outcomes are rewards, and those alone count as watched and bring revenue.
    EXPECT_EQ(GameState::Stats().TotalAdsWatched(), 2);
    EXPECT_THAT(Recorded("analytics.jsonl", "ad_revenue"), SizeIs(2));
}

TEST_F(LaunchedGame, OnlyTheLatestRequestHearsOfAnAdvertAndOnlyAfterFiveSecondsOfWatching) {
    Launch();
    ShowAd("first");
    // These two seconds count for the advert although the second request then takes over its
    // callbacks. 2 + 2.9 = 4.9 seconds is too short, and the further 0.3 brings it to 5.2.
    RunSeconds(2);
    ShowAd("second");
    Runtime::SetPaused(true);
    // A minute passes while the game is paused. Were it counted as watching, the reward would
    // already have come at the check after 2.9 seconds.
    Clock::Skip(std::chrono::minutes(1));
    Runtime::SetPaused(false);
    RunSeconds(2.9);
    EXPECT_THAT(m_calls, IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(m_calls, ElementsAre("second rewarded"));
}

TEST_F(LaunchedGame, ANewPlayerRegistersOnceTheSaveIsThereAndAnOldOneDoesNot) {
    Launch();
    const auto registrations = Recorded("analytics.jsonl", "af_complete_registration");
    // This has to be an ASSERT, because the next line reads the first entry.
    ASSERT_THAT(registrations, SizeIs(1));
    EXPECT_EQ(registrations[0]["af_registration_method"], "GooglePlay Games");

    Runtime::Quit();
    Clock::Skip(std::chrono::minutes(5));
    Launch();
    // The journal spans both launches, so a total of still one means that the second launch
    // registered nothing.
    EXPECT_THAT(Recorded("analytics.jsonl", "af_complete_registration"), SizeIs(1));
}

TEST_F(LaunchedGame, TwoNotificationsAreScheduledUnlessThePlayerHasSwitchedThemOff) {
    Launch();
    const auto scheduled = Recorded("notifications.jsonl", "schedule");
    // The checks below index both entries, so the test stops here if there are fewer.
    ASSERT_THAT(scheduled, SizeIs(2));
    EXPECT_EQ(scheduled[0]["fireTime"], "2026-06-02T12:00:00Z");
    EXPECT_EQ(scheduled[1]["fireTime"], "2026-06-08T12:00:00Z");
    EXPECT_EQ(scheduled[1]["channel"], "Information");

    GameState::Settings().SetIsPushEnabled(false);
    Runtime::SetPaused(true);
    Runtime::Quit();
    SerialWorker disk;
    // A new service over the same journal forgets what the old one held in memory, as after a
    // restart. If pausing, quitting or launching scheduled anything despite the setting, the count
    // below would exceed two.
    Services->Notifications =
        std::make_unique<Platform::LocalNotifications>(Platform::Journal(Folder / "notifications.jsonl", disk));
    Launch();
    EXPECT_FALSE(GameState::Settings().IsPushEnabled());
    EXPECT_THAT(Recorded("notifications.jsonl", "schedule"), SizeIs(2));
}

TEST_F(LaunchedGame, ARefusedPermissionSwitchesNotificationsOff) {
    // Permission is missing at first and is denied when asked for, so the game has to draw its
    // conclusion from the answer. The channel is reported as present, and a call to Schedule fails
    // the test.
    struct Refusing : Platform::INotifications {
        bool HasPermission(const std::string&) const override { return false; }
        Task<Platform::PermissionAnswer> RequestPermission(std::string) override {
            co_return Platform::PermissionAnswer::Denied;
        }
        bool HasChannel(const std::string&) const override { return true; }
        void RegisterChannel(const Platform::NotificationChannel&) override {}
        void Schedule(const Platform::Notification&) override { ADD_FAILURE(); }
        void Cancel(int) override {}
    };
    // The service is replaced before the launch, because permission is asked for while the game
    // starts.
    Services->Notifications = std::make_unique<Refusing>();
    Launch();
    EXPECT_FALSE(GameState::Settings().IsPushEnabled());
}

TEST_F(LaunchedGame, ANotificationsTextFitsTheHour) {
    // The hours lie at the edges of each part of the day: morning runs from 3 to 8 and evening
    // from 18 to 23, both ends included.
    const std::pair<int, std::string> cases[] = {{2, "General"},  {3, "Morning"},  {8, "Morning"}, {9, "General"},
                                                 {17, "General"}, {18, "Evening"}, {23, "Evening"}};
    for (const auto& [hour, partOfDay] : cases) {
        // With the minutes at 59, 8:59 must still be morning and 2:59 not yet. Rounding to the
        // nearest hour would give the wrong text.
        Clock::UseStepped(DateTime::FromCivil(2026, 6, 1, hour, 59));
        const auto text = [&](const char* number) {
            return LocalizedText("Notifications/Push_Day7_" + partOfDay + number).Resolve();
        };
        // The message is drawn at random from two variants, so either is right, such as
        // Push_Day7_Morning_1 or Push_Day7_Morning_2 at 8:59.
        EXPECT_THAT(APIManager::GetRandomNotificationMessage(NotificationName::Day7),
                    testing::AnyOf(text("_1"), text("_2")));
    }
}

TEST_F(LaunchedGame, OnlyAContentRegularIsAskedForAReviewAndOnlyOnce) {
    Launch();
    struct Case {
        int Resets, Days, FeedbackClicks;
        std::size_t ReviewsSoFar;
    };
    // The first three players each miss one condition: too few resets, too few days, or a click on
    // feedback. The fourth meets them all and is asked. The fifth does too, but the total stays at
    // one because the question is not repeated.
    for (const auto [resets, days, clicks, reviews] :
         {Case{2, 3, 0, 0}, {3, 2, 0, 0}, {3, 3, 1, 0}, {3, 3, 0, 1}, {4, 4, 0, 1}}) {
        GameState::Stats().SetTotalResets(resets);
        GameState::Activity().SetDaysPlayedTotal(days);
        GameState::Stats().SetActionFeedbackClicks(clicks);
        PrestigeAgent::OnReset.Invoke();
        RunFrames(210, 0.1);
        EXPECT_THAT(Recorded("reviews.jsonl", "review"), SizeIs(reviews));
    }
}

TEST_F(LaunchedGame, ThePeriodicReportCarriesEachAchievementsLatestProgress) {
    Launch();
    const auto first = FromJson<AchievementData>(R"({"m_Id": 901, "m_KeyPlaystore": "first"})");
    const auto second = FromJson<AchievementData>(R"({"m_Id": 902, "m_KeyPlaystore": "second"})");
    // The second request for the same achievement replaces the first, so 20 is reported and not
    // 10. The achievement with a progress of 0 does not appear in the report.
    APIManager::Instance()->RequestAchievementUpdate(first, 10);
    APIManager::Instance()->RequestAchievementUpdate(second, 0);
    APIManager::Instance()->RequestAchievementUpdate(first, 20);
    RunFrames(300);

    auto records = Await(Services->GameServices->LoadAchievements());
    // The game's own achievements are reported as well; dropping their prefix leaves the two made
    // up here.
    std::erase_if(records, [](const auto& record) { return record.Key.starts_with("tidelorn."); });
    EXPECT_THAT(records, ElementsAre(Platform::AchievementRecord{"first", 20}));
}

TEST_F(LaunchedGame, ACodePaysOnceEvenIfItsDialogIsGoneBeforeTheReply) {
    // The code is worth two gold tokens, which is the amount checked at the end.
    Support::Files::Write(Folder / "codes.json", R"({"GIFT": {"tokenRewards": "GoldLootbox*2"}})");
    Launch();
    Object& frame = ModalManager::Instance()->ShowCodeRedeemModal().Modal().GetObject();
    const auto submitAndClose = [&frame] {
        InputField& input = *frame.GetInChildren<InputField>();
        input.SetText("GIFT");
        input.OnSubmit.Invoke();
        // The dialog goes in the same call that submits the code, so no reply can have come
        // before. The reward must therefore not depend on the dialog being there.
        frame.Destroy();
    };
    // A delay of zero still waits for the game's next update, which gives the new dialog time to
    // set itself up before text is entered.
    Delay(0, {this, submitAndClose}, TimeBase::Game);
    RunSeconds(1);

    EXPECT_EQ(GameState::LoginBonus().Tokens(LootboxType::Gold), 2);
    EXPECT_THAT(GameState::Stats().RedeemedCodes(), ElementsAre("GIFT"));
    EXPECT_THAT(Scene::FindAll<UI::RewardModal>(), SizeIs(1));
}

/// The real cloud, but refusing saves while the test has it down.
struct FlakyCloud : ISaveService {
    Task<SaveValues> LoadKeys(GameStateOption keys) override { return Cloud.LoadKeys(keys); }
    Task<bool> SaveKeys(SaveValues values, bool force) override {
        // The refusal is an ordinary false and not an exception, and loading keeps working while
        // the cloud is down.
        if (IsDown) co_return false;
        co_return co_await Cloud.SaveKeys(std::move(values), force);
    }
    Task<> Reset() override { return Cloud.Reset(); }

    CloudSaveService Cloud;
    bool IsDown = true;
};

class RedeemedCodes : public LaunchedGame {
protected:
    RedeemedCodes() {
        Support::Files::Write(Folder / "codes.json", R"({"GIFT": {"tokenRewards": "GoldLootbox*2"},)"
                                                     R"( "LOST": {"tokenRewards": "SilverLootbox*1"}})");
        // The codes and the reset code are set up before the launch, so the game knows them from
        // its start.
        Configuration::Set("RESET_CODE", "STARTNEW");
        Launch();
    }

    void Enter(const std::string& code) {
        ModalManager::Instance()->ShowCodeRedeemModal();
        // The code is captured by copy and submitted on a later update, once the dialog is ready.
        // The two seconds afterwards leave time for the reply.
        const auto submit = [code] {
            InputField& input = *Scene::Find<InputField>();
            input.SetText(code);
            input.OnSubmit.Invoke();
        };
        Delay(0, {this, submit}, TimeBase::Game);
        RunSeconds(2);
    }

    /// What the backend says to a game that asks for the code now.
    static std::string Status(const std::string& code) {
        // Asking does not use the code up: because the request promises a confirmation, the answer
        // stays "success" however often it is asked, until that confirmation arrives and turns it
        // into "redeemed".
        const HttpResponse response = Http::SendAndWait({
            .Method = "POST",
            .Url = Configuration::Get("CODE_API_URL") + code + "/" + AuthenticationHelper::PlayerID(),
            .BearerToken = Configuration::Get("SERVICE_TOKEN"),
            .Json = R"({"willConfirm": true})",
        });
        return json::parse(response.Body)["status"];
    }

    static UI::CodeConfirmations::Service Service() {
        return {Configuration::Get("CODE_API_URL"), Configuration::Get("SERVICE_TOKEN")};
    }
};

TEST_F(RedeemedCodes, AreConfirmedOnceTheCloudKeepsThemAndNeverIfAKillHasLostThem) {
    const auto cloud = std::make_shared<FlakyCloud>();
    GameState::SetSaveService(cloud);
    Enter("GIFT");
    EXPECT_EQ(GameState::LoginBonus().Tokens(LootboxType::Gold), 2);
    // The player has the reward, but the cloud refused the save, so the backend has not been told
    // yet. A kill now would lose the reward, and the code must remain usable.
    EXPECT_EQ(Status("GIFT"), "success");

    // The backend granted this code to a game that a kill then took before the cloud had it.
    EXPECT_EQ(Status("LOST"), "success");
    // The note alone makes the code look pending, while the game's own list of redeemed codes does
    // not contain it.
    UI::CodeConfirmations::Note(AuthenticationHelper::PlayerID(), "LOST");
    cloud->IsDown = false;
    // With the cloud back, sending confirms the code that the save contains and holds back the one
    // that it lacks.
    Await(UI::CodeConfirmations::Send(Service(), false));
    EXPECT_EQ(Status("GIFT"), "redeemed");
    EXPECT_EQ(Status("LOST"), "success");

    // As the lost code was not confirmed, the player can enter it again and now gets the silver
    // token.
    Enter("LOST");
    EXPECT_EQ(GameState::LoginBonus().Tokens(LootboxType::Silver), 1);
    EXPECT_THAT(GameState::Stats().RedeemedCodes(), ElementsAre("GIFT", "LOST"));
    EXPECT_EQ(Status("LOST"), "redeemed");
}

TEST_F(RedeemedCodes, AreAllConfirmedBeforeANewGameBegins) {
    // A kill came after the cloud had the code, and before the backend heard so.
    EXPECT_EQ(Status("GIFT"), "success");
    // Recreates the state after such a kill: the game has the code on its list, and the
    // confirmation is noted but not sent. The second that follows lets the save reach the cloud.
    GameState::Stats().AddRedeemedCode("GIFT");
    UI::CodeConfirmations::Note(AuthenticationHelper::PlayerID(), "GIFT");
    RunSeconds(1);

    Enter("STARTNEW");
    RunSeconds(2);
    EXPECT_THAT(GameState::Stats().RedeemedCodes(), ElementsAre(""));
    // The new game drops the old list of codes, on which confirming depends, so the pending
    // confirmation had to go out before the reset.
    EXPECT_EQ(Status("GIFT"), "redeemed");
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game
