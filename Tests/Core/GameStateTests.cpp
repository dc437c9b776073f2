/*
 * Drives the static GameState through load, change, auto-save, pause, reset and mock mode, and
 * checks what reaches the local mirror and the cloud. ScriptedCloud stands in for the cloud: it
 * logs the key names of every batch and can hold a batch back or refuse it. The Saving fixture
 * installs it and unloads the game afterwards, because GameState outlives a single test. A test
 * normally calls Load first, since a save before that writes nothing. Frames are run by hand, so a
 * test decides when events are announced and batches leave.
 */
#include "Scripts/Core/Static/GameState.h"

#include "Engine/Async/Completion.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Services/Save/ISaveService.h"
#include "Scripts/Core/Services/Save/LocalSaveService.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Key = GameStateOption;

/// A cloud whose answers the test can hold back or refuse.
struct ScriptedCloud : ISaveService {
    // Hands out the whole stored map whatever keys are asked for. The body is a coroutine, so the
    // outage reaches the caller through the task, like a failed request.
    Engine::Task<SaveValues> LoadKeys(Key) override {
        if (IsDown) throw std::runtime_error("The cloud is down");
        co_return SaveValues(Items.begin(), Items.end());
    }

    // Logs the batch before it can wait, so a test sees a batch that is still held back. The names
    // keep the order of the values, as in "VIP Stats LastUpdated".
    Engine::Task<bool> SaveKeys(SaveValues values, bool) override {
        // This reference must not be used after the co_await below: another batch may grow the
        // vector meanwhile and move its strings.
        std::string& names = Batches.emplace_back();
        for (const auto& [key, text] : values) names += (names.empty() ? "" : " ") + Engine::NameOf(key);
        // The outcome is fixed when the batch is sent, not when it is released. A test can
        // therefore set IsDown back to false while a batch is held, and that batch still fails.
        const bool fails = IsDown;
        if (Gate) co_await Gate->GetTask();
        if (!fails) {
            // Merges into the stored map: keys outside the batch keep their earlier text, as a
            // partial save needs.
            for (const auto& [key, text] : values) Items[key] = *text;
        }
        co_return !fails;
    }

    Engine::Task<> Reset() override {
        Items.clear();
        co_return;
    }

    // Empties Gate before waking the waiter, so a batch sent as a result of the release finds no
    // gate and passes straight through. Gate must be set when this is called.
    void Release() { std::exchange(Gate, std::nullopt)->Succeed(); }

    std::map<Key, std::string> Items;
    // One entry for each call of SaveKeys, refused batches included.
    std::vector<std::string> Batches;
    // While set, a batch waits here after it has been logged; empty means that batches finish at
    // once.
    std::optional<Engine::Completion<>> Gate;
    bool IsDown = false;
};

class Saving : public EngineTest {
protected:
    // The cloud is shared with GameState, so the test can still change and inspect it after
    // handing it over.
    Saving() { GameState::SetSaveService(m_cloud); }
    // The next test is a device of its own, which has loaded no game yet.
    ~Saving() override { GameState::Unload(); }

    // Forgets the batches that the load itself sent, so that a test's expectations list just its
    // own. When the load throws, the log is left as it is.
    void Load() {
        Await(GameState::Load());
        m_cloud->Batches.clear();
    }

    // Reads the local store directly, past the game in memory, and so shows what a restart would
    // find.
    static std::string Mirrored(Key key) { return LocalSaveService::LoadKeySync(key); }
    // The complete VIP text for a level without experience: Level(3) gives
    // {"m_Level":3,"m_TotalXp":0}. Doubled braces are how fmt writes a literal one.
    static std::string Level(int level) { return fmt::format(R"({{"m_Level":{},"m_TotalXp":0}})", level); }

    // Replaces both copies, so nothing is left from an earlier row. A null time means that the
    // copy does not exist and its text is ignored. Times are passed as text so that a row can hold
    // one that is no number.
    void SetCopies(const char* mirrorTime, const std::string& mirror, const char* cloudTime, const std::string& cloud) {
        LocalSaveService::ResetSync();
        if (mirrorTime) LocalSaveService::SaveKeysSync({{Key::VIP, mirror}, {Key::LastUpdated, mirrorTime}});
        m_cloud->Items.clear();
        if (cloudTime) m_cloud->Items = {{Key::VIP, cloud}, {Key::LastUpdated, cloudTime}};
    }

    std::shared_ptr<ScriptedCloud> m_cloud = std::make_shared<ScriptedCloud>();
};

// Pins the stored format to the letter: field names, their order, defaults and number formats.
// Players' existing saves are read by these names, so a renamed field shows up here as a failure.
TEST_F(Saving, StoredTextsKeepTheirNamesAndOrder) {
    Load();
    GameState::Boosts().BaseMultipliers().Add(std::make_shared<BaseMultiplier>(2, Engine::DateTime::Max()));
    GameState::Achievements().Add(std::make_shared<Achievement>(4));
    GameState::Upgrades().Add(std::make_shared<Upgrade>(5, 6));
    // This tick count and that of DateTime::Max need more than the 53 bits a double holds exactly.
    // If either passed through a double on its way to or from text, its last digits would change
    // and the comparison would fail.
    GameState::Bundles().Add(std::make_shared<Bundle>(7, Engine::DateTime(638'000'000'000'000'001)));
    GameState::Event().ResetSeasonPass(2);
    // The hour leaves no trace in the expected Activity text, which shows that the total playtime
    // is not part of that section.
    GameState::Activity().SetTotalPlaytime(1h);
    GameState::Resources().SetEnergy({1.5f, 300});
    // The 999 ms show that LastUpdated drops the fraction: the expected stamp is the whole second
    // 63839664000, where rounding would give 63839664001.
    Engine::Clock::UseStepped(Engine::DateTime::FromCivil(2024, 1, 1) + 999ms);

    const SaveValues expected = {
        {Key::Settings,
         R"({"m_IsSoundEnabled":true,"m_IsMusicEnabled":true,"m_IsEnergySavingMode":false,)"
         R"("m_AbbreviationMode":0,"m_LanguageCode":0,"m_IsPushEnabled":true,"m_Username":"Tovan","m_Email":"",)"
         R"("m_BuyMode":0,"m_UIState":0,"m_Theme":2,"m_balancingVersion":1})"},
        {Key::Resources,
         R"({"m_Currency":0,"m_Energy":{"m_value":1.5,"m_exponent":300},)"
         R"("m_EventEnergy":{"m_value":0.0,"m_exponent":0},"m_Permacoin":{"m_value":0.0,"m_exponent":0},)"
         R"("m_Seasoncoin":{"m_value":0.0,"m_exponent":0}})"},
        {Key::Creatures, R"({"List":[{"m_Id":0,"m_IsUnlocked":true,"m_IsAlive":true,"m_FoodLevel":0,"m_SizeLevel":0,)"
                         R"("m_SpeedLevel":0},{"m_Id":1,"m_IsUnlocked":true,"m_IsAlive":true,"m_FoodLevel":0,)"
                         R"("m_SizeLevel":0,"m_SpeedLevel":0}]})"},
        {Key::Boosts,
         R"({"m_BoosterEndTime":{"m_Ticks":0},"m_TimeSkipToken3":3,"m_TimeSkipToken8":0,)"
         R"("m_TimeSkipToken24":0,"m_TimeSkipToken136":0,"m_TimeSkipToken3Used":0,"m_TimeSkipToken8Used":0,)"
         R"("m_TimeSkipToken24Used":0,"m_TimeSkipToken136Used":0,)"
         R"("m_BaseMultipliers":[{"m_Value":2,"m_EndTime":{"m_Ticks":3155378975999999999}}]})"},
        {Key::Achievements, R"({"List":[{"m_Id":4,"m_IsClaimed":false}]})"},
        {Key::Upgrade, R"({"List":[{"m_Id":5,"m_Level":6}]})"},
        {Key::LoginBonus, R"({"m_LastOpenedBronze":{"m_Ticks":0},"m_LastOpenedSilver":{"m_Ticks":0},)"
                          R"("m_LastOpenedGold":{"m_Ticks":0},"m_BronzeToken":0,"m_SilverToken":0,"m_GoldToken":0})"},
        {Key::Bundle, R"({"List":[{"m_Id":7,"m_UnlockTime":{"m_Ticks":638000000000000001},"m_BuyTime":{"m_Ticks":0},)"
                      R"("m_LastClaimTime":{"m_Ticks":0},"m_ClaimedDelayed":0}]})"},
        {Key::VIP, Level(0)},
        {Key::Activity, R"({"m_StartTime":{"m_Ticks":0},"m_LastOnline":{"m_Ticks":0},"m_DaysPlayedTotal":0,)"
                        R"("m_LoginStreak":0,"m_LastStreakRegisterd":{"m_Ticks":0},"m_InteractionOpenCount":0,)"
                        R"("m_InteractionPopupCount":0})"},
        {Key::Stats, R"({"m_RedeemedCodes":"","m_ReviewRequested":false,"m_TotalResets":0,"m_TotalPayedResets":0,)"
                     R"("m_TotalAdsWatched":0,"m_TotalCurrency":0,"m_TotalEnergy":{"m_value":0.0,"m_exponent":0},)"
                     R"("m_TotalPermacoin":{"m_value":0.0,"m_exponent":0},)"
                     R"("m_TotalSeasoncoin":{"m_value":0.0,"m_exponent":0},"m_TotalCurrencyBundles":0,)"
                     R"("m_TotalBundles":0,"m_TotalTimeSkips":0,"m_TotalEvolutions":0,"m_TotalRandomClickables":0,)"
                     R"("m_TotalBronzeChests":0,"m_TotalSilverChests":0,"m_TotalGoldChests":0,"m_TotalBoosts":0,)"
                     R"("m_TotalPayedBoosts":0,"m_TotalSeasonpassClaims":0,"m_ActionClicks":0,"m_ActionEventClicks":0,)"
                     R"("m_ActionFeedbackClicks":0,"m_ActionRedeemClicks":0,"m_ActionSocialClicks":0})"},
        {Key::Event, R"({"m_currentEvent":0,"m_seasonPass":[false,false]})"},
        {Key::Unlocks, R"({"m_IsAutomationUnlocked":false,"m_IsEnergyUnlocked":false,"m_IsSizeUnlocked":false,)"
                       R"("m_IsPermacoinUnlocked":false,"m_IsCurrencyUnlocked":false,"m_IsNavigationUnlocked":false,)"
                       R"("m_IsAchievementsUnlocked":false,"m_IsCreatureDexUnlocked":false,)"
                       R"("m_IsLeaderboardUnlocked":false,"m_IsOverviewUnlocked":false,"m_IsPrestigeUnlocked":false,)"
                       R"("m_IsBoostUnlocked":false,"m_IsSmallTimeskipUnlocked":false,"m_IsLoginbonusUnlocked":false,)"
                       R"("m_IsShopUnlocked":false,"m_IsEventUnlocked":false,"m_IsAchievementDirty":false,)"
                       R"("m_IsCreatureDexDirty":false,"m_IsCreatureDirty":false,"m_IsLeaderboardDirty":false,)"
                       R"("m_IsPrestigeDirty":false,"m_IsSeasonpassDirty":false,"m_ShowIntroFirstTap":true,)"
                       R"("m_ShowIntroOpenContent":false,"m_ShowIntroCreatureUpgrade":true,)"
                       R"("m_ShowIntroCreatureEvolution":true,"m_ShowIntroCreatureFood":true})"},
        {Key::LastUpdated, "63839664000"}};
    // Compares the sequence as a whole, so a section that is missing, extra or out of place fails
    // as well as one with a wrong text.
    EXPECT_EQ(GameState::GetValues(Key::All), expected);

    // Reading the texts back must report no key and yield the same texts again, so a round trip
    // loses nothing.
    EXPECT_EQ(GameState::LoadFromJson(expected), Key::None);
    EXPECT_EQ(GameState::GetValues(Key::All), expected);
}

TEST_F(Saving, NothingIsWrittenBeforeTheFirstLoad) {
    // Both copies hold level 1, so a write of the game that was not loaded would replace a text
    // that the checks know.
    SetCopies("100", Level(1), "100", Level(1));
    Await(GameState::Save(Key::All, true, true));
    EXPECT_EQ(Mirrored(Key::VIP), Level(1));
    EXPECT_THAT(m_cloud->Batches, IsEmpty());
}

TEST_F(Saving, AChangeIsMirroredAtOnceAnnouncedNextFrameAndSentWithTheAutoSave) {
    Load();
    std::vector<std::string> heard;
    GameStateEvents::OnUpdatedStats.Subscribe({this, [&] { heard.emplace_back("Stats"); }});
    GameStateEvents::OnUpdatedVIP.Subscribe({this, [&] { heard.emplace_back("VIP"); }});
    GameStateEvents::OnUpdatedGameState.Subscribe(
        {this, [&](Key keys) { heard.push_back("Any " + Engine::NameOf(keys)); }});

    GameState::VIP().SetLevel(3);
    // With these flags Stats raises no event of its own, yet it is still due for the cloud: it is
    // missing from what was heard below but present in the first batch.
    GameState::SaveSync(Key::Stats, false, true);
    EXPECT_EQ(Mirrored(Key::VIP), Level(3));
    // The mirror already has the level at this point, while listeners hear of it with the next
    // frame, first through the section's own event and then through the general one.
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("VIP", "Any VIP"));

    // Runs 299 frames of one second each, just short of the auto-save at 300 s. The 301 that
    // follow pass both 300 s and 600 s, hence two batches; nothing changed in between, so the
    // second carries the stamp alone.
    RunFrames(299, 1);
    EXPECT_THAT(m_cloud->Batches, IsEmpty());
    RunFrames(301, 1);
    EXPECT_THAT(m_cloud->Batches, ElementsAre("VIP Stats LastUpdated", "LastUpdated"));
}

TEST_F(Saving, AnAutoSaveThatFallsInAPauseIsNotMadeOnTheReturn) {
    Load();
    GameState::VIP().SetLevel(3);
    RunFrames(290, 1);
    Engine::Runtime::SetPaused(true);
    // Time passes without frames, from 290 s to 310 s, so the auto-save due at 300 s falls within
    // the pause.
    Engine::Clock::Skip(std::chrono::seconds(20));
    Engine::Runtime::SetPaused(false);
    RunFrames();
    EXPECT_THAT(m_cloud->Batches, IsEmpty()) << "the one of 300 s fell in the pause";
    // From about 310 s, 288 more seconds lead to 598 and the last three past 600. The schedule
    // thus keeps to multiples of 300 s; an interval started afresh on the return would not end
    // before 610.
    RunFrames(288, 1);
    EXPECT_THAT(m_cloud->Batches, IsEmpty());
    RunFrames(3, 1);
    EXPECT_THAT(m_cloud->Batches, ElementsAre("VIP LastUpdated"));
}

TEST_F(Saving, TheChangesOfOneFrameLeaveTogetherSilentOnesToo) {
    Load();
    // The silent setter changes the game in memory alone: even after a frame the mirror still
    // lacks the 7.
    GameState::Resources().SetPermacoinSilent(7);
    RunFrames();
    EXPECT_THAT(Mirrored(Key::Resources), testing::Not(HasSubstr("7")));

    // A level change by itself waits for the auto-save, as the tests above show, so it is the
    // token changes that bring this batch on with the next frame. It takes along every section
    // changed so far, and the silent change reaches the mirror with it.
    GameState::LoginBonus().SetGoldToken(1);
    GameState::LoginBonus().SetSilverToken(1);
    GameState::VIP().SetLevel(3);
    RunFrames();
    EXPECT_THAT(m_cloud->Batches, ElementsAre("Resources LoginBonus VIP LastUpdated"));
    EXPECT_THAT(Mirrored(Key::Resources), HasSubstr("7"));
}

TEST_F(Saving, APauseSendsItsBatchWithoutAFrame) {
    Load();
    GameState::VIP().SetLevel(3);
    GameState::Flush();
    // No frame runs between the request and the check. A paused game may get no further frame, so
    // a batch that waited for one could be lost.
    Engine::Runtime::SetPaused(true);
    EXPECT_EQ(m_cloud->Items[Key::VIP], Level(3));
}

TEST_F(Saving, AFailedBatchGoesWithTheNextOne) {
    Load();
    m_cloud->IsDown = true;
    GameState::VIP().SetLevel(3);
    // The result tells whether everything reached the cloud. The refused VIP text stays due, which
    // is why the next batch carries it although that save names just Stats.
    EXPECT_FALSE(Await(GameState::FlushAll()));
    m_cloud->IsDown = false;
    Await(GameState::Save(Key::Stats, true, true));
    EXPECT_THAT(m_cloud->Batches, ElementsAre("VIP LastUpdated", "VIP Stats LastUpdated"));
    // With the cloud back, nothing may remain marked as failed once the second batch is through.
    EXPECT_TRUE(Await(GameState::FlushAll()));
}

// Holds a batch that is bound to fail while two newer ones queue up behind it. The failed texts
// must be sent again, but must not replace newer ones: VIP goes out once, with level 3 rather than
// 1 or 2.
TEST_F(Saving, BatchesWaitTheirTurnAndTheNewestTextWins) {
    Load();
    m_cloud->Gate.emplace();
    m_cloud->IsDown = true;
    GameState::Stats().CountBoost(false);
    for (const int level : {1, 2, 3}) {
        GameState::VIP().SetLevel(level);
        // Key::None adds no section and just asks for the changes made so far to be sent; the
        // second round adds Event.
        GameState::SaveSync(level == 2 ? Key::Event : Key::None, true);
        RunFrames();
        // Matters in the first round, when the held batch has already been marked to fail. Batches
        // after it succeed.
        m_cloud->IsDown = false;
    }
    // One batch at a time: two parallel ones could arrive in the wrong order and leave an older
    // level in the cloud.
    EXPECT_THAT(m_cloud->Batches, SizeIs(1));

    m_cloud->Release();
    // The order shows where each text came from: Stats is left over from the failed batch, Event
    // joined in the second round, and VIP comes last because the third round replaced it. The
    // batch leaves within Release, without another frame.
    EXPECT_THAT(m_cloud->Batches, ElementsAre("VIP Stats LastUpdated", "Stats Event VIP LastUpdated"));
    EXPECT_EQ(m_cloud->Items[Key::VIP], Level(3));
    EXPECT_EQ(Mirrored(Key::VIP), Level(3));
}

// Each row gives the two copies and the level that must win, after which the game, the mirror and
// the cloud must all agree on it.
TEST_F(Saving, TheLoadTakesTheBetterCopyAndBringsTheOtherUpToDate) {
    // Valid JSON with a level of the wrong type, so it is the reading of the section that fails,
    // not the parsing.
    const std::string broken = R"({"m_Level":"high"})";
    // The mirror wins if it is more than 30 s newer: 130 against 100 still goes to the cloud, 131
    // does not. An unreadable cloud time loses to a readable one. The largest 64-bit time must win
    // although adding 30 to it would overflow. A cloud without a game beats the mirror and starts
    // at level 0. A copy that cannot be read costs one error and gives way to the other, even if
    // it is newer.
    const struct {
        const char* mirrorTime;
        std::string mirror;
        const char* cloudTime;
        std::string cloud;
        int level;
        std::size_t errors;
    } cases[] = {
        {"130", Level(1), "100", Level(2), 2, 0},
        {"131", Level(1), "100", Level(2), 1, 0},
        {nullptr, "", "100", Level(2), 2, 0},
        {"100", Level(1), "soon", Level(2), 1, 0},
        {"100", Level(1), "9223372036854775807", Level(2), 2, 0},
        {"100", Level(1), nullptr, "", 0, 0},
        {"100", Level(1), "100", broken, 1, 1},
        {"200", "{", "100", Level(2), 2, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        SetCopies(row.mirrorTime, row.mirror, row.cloudTime, row.cloud);
        Load();
        // The losing copy is brought up to date by a batch, which must have arrived before the
        // cloud is compared.
        Await(GameState::Flush());
        EXPECT_EQ(GameState::VIP().Level(), row.level);
        EXPECT_EQ(Mirrored(Key::VIP), Level(row.level));
        EXPECT_EQ(m_cloud->Items[Key::VIP], Level(row.level));
        EXPECT_THAT(TakeErrors(), SizeIs(row.errors));
    }
    EXPECT_THAT(Infos, Contains("[GameState] Local Save is newer than Cloud Save: 131 > 100 + 30 seconds"));
}

// A stamp that lies ahead of the present would make the player wait until the clock caught up with
// it, here up to a year. The load measures how far the saving clock was ahead from LastUpdated and
// corrects the stamps by that.
TEST_F(Saving, StampsOfASaveFromAClockAheadMoveBackSoThatNoWaitIsLongerThanUsual) {
    const Engine::DateTime now = TLTime::Now();
    const Engine::DateTime ahead = now + std::chrono::days(365);
    const auto stamp = [](Engine::DateTime time) { return fmt::format(R"({{"m_Ticks":{}}})", time.Ticks()); };
    // The load takes a few frames.
    const auto ticksOf = [](Engine::DateTime time) { return time.Ticks() / 100'000'000; };
    const struct {
        Engine::DateTime savedAt;
        Engine::DateTime boostEnd, bronze, streak, unlocked;
    } cases[] = {
        // Saved by a clock a year ahead: each stamp moves back by the year, and the boost keeps its two hours.
        {ahead, now + 2h, now - 3h, now - 1h, now - 5h},
        // Saved by a clock that read the same as now, by a build that left stamps ahead: they come to now, and the
        // boost keeps what it had left at the save.
        {now, ahead + 2h, now, now, now},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(ticksOf(row.savedAt));
        // Without a mirror the cloud copy below is the one loaded, whatever its time.
        LocalSaveService::ResetSync();
        // In the first row the year's lead comes off: bronze goes from ahead - 3h to now - 3h. In
        // the second the clocks agree, so there is no lead to take off, and the same bronze stamp
        // is cut back to now.
        m_cloud->Items = {
            {Key::Boosts, fmt::format(R"({{"m_BoosterEndTime":{}}})", stamp(ahead + 2h))},
            {Key::LoginBonus,
             fmt::format(R"({{"m_LastOpenedBronze":{},"m_LastOpenedSilver":{}}})", stamp(ahead - 3h), stamp(now - 1h))},
            {Key::Activity,
             fmt::format(R"({{"m_LastOnline":{},"m_LastStreakRegisterd":{}}})", stamp(ahead), stamp(ahead - 1h))},
            {Key::Bundle, fmt::format(R"({{"List":[{{"m_Id":1,"m_UnlockTime":{}}}]}})", stamp(ahead - 5h))},
            {Key::LastUpdated, std::to_string(Engine::TimeSpan(row.savedAt.Ticks()) / 1s)},
        };
        Load();
        EXPECT_EQ(ticksOf(GameState::Boosts().BoosterEndTime()), ticksOf(row.boostEnd));
        EXPECT_EQ(ticksOf(GameState::LoginBonus().LastOpenedBronze()), ticksOf(row.bronze));
        EXPECT_EQ(ticksOf(GameState::LoginBonus().LastOpenedSilver()), ticksOf(now - 1h)) << "it lay behind";
        // Zero ticks mean "never", so such a stamp must stay as it is and not be shifted like a
        // real time.
        EXPECT_EQ(GameState::LoginBonus().LastOpenedGold(), Engine::DateTime()) << "it was never set";
        EXPECT_EQ(ticksOf(GameState::Activity().LastStreakRegisterd()), ticksOf(row.streak));
        EXPECT_EQ(ticksOf((*GameState::Bundles().begin())->UnlockTime()), ticksOf(row.unlocked));
        EXPECT_EQ((*GameState::Bundles().begin())->BuyTime(), Engine::DateTime());
        EXPECT_EQ(ticksOf(GameState::Activity().LastOnline()), ticksOf(now)) << "the absence counts from now on";
        // The corrected stamps are in the mirror as soon as the load is done, not just in memory.
        EXPECT_THAT(Mirrored(Key::Boosts), HasSubstr(stamp(GameState::Boosts().BoosterEndTime())));
    }
}

// The first round has two broken copies, the second a broken cloud and no mirror. Saving must stay
// locked after such a load, or an empty game would replace texts that might still be recovered.
TEST_F(Saving, ALoadWithoutAWholeCopyFailsOverwritesNothingAndCanBeTriedAgain) {
    for (const char* mirrorTime : {"100", static_cast<const char*>(nullptr)}) {
        SetCopies(mirrorTime, "[", "100", "{");
        // The exception skips the clearing of the log in Load, so the check for no batches below
        // covers the failed load too.
        EXPECT_THROW(Load(), std::exception);
        Await(GameState::Save(Key::All, true, true));
        EXPECT_FALSE(GameState::IsInitialized());
        EXPECT_EQ(Mirrored(Key::Settings), "");
        EXPECT_THAT(m_cloud->Batches, IsEmpty());
    }
    // Two failed loads leave one logged error. The first round logs its first broken copy and
    // moves on to the other; a failure with no copy left to try is thrown instead.
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // Repairing one section in the cloud is enough: the next load works without an unload in
    // between.
    m_cloud->Items[Key::VIP] = Level(2);
    Load();
    EXPECT_EQ(GameState::VIP().Level(), 2);
}

TEST_F(Saving, AnEmptyCloudLeavesACopyOfTheStoreUnlessItWasReset) {
    const Tests::TemporaryFolder folder;
    const auto copies = [&] {
        return std::ranges::count_if(std::filesystem::directory_iterator(folder.Path()), [](const auto& file) {
            return !file.path().filename().string().starts_with("preferences.db") ||
                   file.path().string().find("2026") != std::string::npos;
        });
    };
    // Uses a store on disk, opened before the load, so that copies of its file can be counted.
    Engine::Preferences().Open(folder.Path() / "preferences.db");
    Load();
    // A reset empties the cloud on purpose, so the old game is not set aside. When the cloud is
    // found empty without a reset, as after the clear below, the mirror may be the last trace of a
    // game, and a copy is left before it is replaced.
    Await(GameState::Reset(false));
    EXPECT_EQ(copies(), 0);
    m_cloud->Items.clear();
    Load();
    EXPECT_EQ(copies(), 1);
    // The folder is destroyed at the end of this test, so the store must let go of its file first.
    Engine::Preferences().Close();
}

TEST_F(Saving, NoSaveOfTheOldGameOutlivesAReset) {
    Load();
    m_cloud->Gate.emplace();
    GameState::VIP().SetLevel(3);
    GameState::Flush();
    // Starts while the batch with level 3 is still held at the gate. The task is kept and awaited
    // later, so the test can act in the middle of the reset.
    const Engine::Task<> reset = GameState::Reset(false);
    RunFrames(2);
    // A change made during the reset belongs to the old game; the 99 must not turn up in the new
    // one.
    GameState::Resources().SetCurrency(99);
    RunFrames(2);
    // The reset has to wait for the held batch. If it cleared the cloud first, the batch would
    // write level 3 back afterwards.
    EXPECT_FALSE(reset.IsFinished());

    std::vector<int> masks;
    GameStateEvents::OnUpdatedGameState.Subscribe({this, [&](Key keys) { masks.push_back(static_cast<int>(keys)); }});
    m_cloud->Release();
    Await(reset);
    // Asks for a superset because other announcements may come in between.
    EXPECT_THAT(masks, testing::IsSupersetOf({12287, 16383}));
    EXPECT_EQ(GameState::VIP().Level(), 0);
    EXPECT_EQ(m_cloud->Items[Key::VIP], Level(0));
    EXPECT_EQ(Mirrored(Key::VIP), Level(0));
    EXPECT_THAT(m_cloud->Items[Key::Resources], HasSubstr(R"("m_Currency":0)"));
}

TEST_F(Saving, AResetThatFailsHalfWayPutsTheGameBackIntoTheCloud) {
    Load();
    GameState::VIP().SetLevel(3);
    m_cloud->IsDown = true;
    // ScriptedCloud::Reset clears its items even during an outage, so the failure comes after the
    // cloud has been emptied, while the game in memory is still whole.
    EXPECT_THROW(Await(GameState::Reset(false)), std::exception);
    m_cloud->IsDown = false;
    Await(GameState::Flush());
    // Every section must go back, not just the changed VIP: 13 sections and the stamp.
    EXPECT_THAT(m_cloud->Items, SizeIs(14));
    EXPECT_EQ(m_cloud->Items[Key::VIP], Level(3));
}

TEST_F(Saving, AMockGameNeverTouchesTheRealOne) {
    Load();
    GameState::VIP().SetLevel(3);
    // The mock game starts afresh at level 0 and is stored under keys with the prefix "Mock",
    // apart from the real one.
    GameState::SetIsMocked(true);
    EXPECT_EQ(GameState::VIP().Level(), 0);
    GameState::VIP().SetLevel(9);
    GameState::SetIsMocked(false);
    // After the mock the real game is not loaded yet, so this 8 must not be saved: the cloud keeps
    // the 3 set before the switch, and the next load brings it back.
    GameState::VIP().SetLevel(8);
    RunFrames();

    EXPECT_EQ(Engine::Preferences().GetString("MockVIP"), Level(9));
    EXPECT_EQ(m_cloud->Items[Key::VIP], Level(3));
    Load();
    EXPECT_EQ(GameState::VIP().Level(), 3);
}

TEST_F(Saving, LoadedListsStillSaveThemselves) {
    // Covers what older and newer saves may contain: entries with missing fields, an empty text
    // for a section, and a field this version does not know. None of it may stop the load.
    m_cloud->Items = {{Key::Creatures, R"({"List":[{"m_Id":5,"m_IsAlive":true},{"m_Id":2}]})"},
                      {Key::Upgrade, ""},
                      {Key::Boosts, R"({"m_BaseMultipliers":[{"m_Value":2}],"m_FromALaterVersion":1})"},
                      {Key::LastUpdated, "1"}};
    Load();
    // Adding to a list that came from JSON must still mirror its section without a call to save,
    // as a list built in memory does.
    GameState::Creatures().Add(std::make_shared<Creature>(7));
    GameState::Creatures().Add(std::make_shared<Creature>(4));
    EXPECT_THAT(Mirrored(Key::Creatures), HasSubstr(R"("m_Id":4)"));
    // The list is ordered by id: 2, 4, 5, 7 puts 4 at index 1, where the order of arrival, 5, 2,
    // 7, 4, would put 2.
    EXPECT_EQ(GameState::Creatures()[1]->Id(), 4);
    EXPECT_EQ(GameStateCreatures::ActiveCreature()->Id(), 7);

    // The loaded multiplier must work, not just hold its number: a value of 2 turns 3 into 6.
    EXPECT_EQ(GameState::Boosts().BaseMultipliers()[0]->Modifier().ModifyValue(3), 6);
    GameState::Boosts().BaseMultipliers().RemoveAt(0);
    EXPECT_THAT(Mirrored(Key::Boosts), HasSubstr(R"("m_BaseMultipliers":[])"));
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Core
