/*
 * Exercises the game's saved state section by section, through the same static entry points the
 * game uses. The fixture awaits GameState::Load before a test body runs, so the section references
 * taken from GameState are ready to use. From there a test changes a section and reads the effect
 * back where it lands: in the section itself, in the audio mixer, in the selected locale or in the
 * device preferences. Time-dependent cases compute their moments from TLTime::Now instead of fixed
 * dates.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/LocalState.h"
#include "Scripts/Core/Static/StatisticsState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

using namespace std::chrono_literals;
using ORM::GameMode;
using testing::ElementsAre;

class Sections : public EngineTest {
protected:
    Sections() { Await(GameState::Load()); }

    // Reduces a list to its ids in list order, so that ElementsAre checks order and duplicates as
    // well as membership.
    static std::vector<int> Ids(const GameStateCreatures::List& creatures) {
        std::vector<int> ids;
        for (const auto& creature : creatures) ids.push_back(creature->Id());
        return ids;
    }
};

TEST_F(Sections, SettingsReachTheMixerAndTheLocale) {
    GameState::Settings().SetLanguageCode(Languages::ja);
    EXPECT_EQ(Engine::Localization::SelectedLocale(), "ja");

    // The JSON names only the music flag. The sound effects stay at full volume and the language
    // chosen above is still ja afterwards, so a partial load must not wipe what it leaves out.
    GameState::LoadFromJson({{GameStateOption::Settings, R"({"m_IsMusicEnabled":false})"}});
    EXPECT_EQ(Engine::Audio::BusVolume("bus:/Music"), 0);
    EXPECT_EQ(Engine::Audio::BusVolume("bus:/SFX"), 1);
    EXPECT_EQ(GameState::Settings().LanguageCode(), Languages::ja);
    EXPECT_EQ(GameState::Settings().BalancingVersion(), 0);
}

TEST_F(Sections, SpentTokensCountAsUsedAndNeverGoBelowZero) {
    Boosts& boosts = GameState::Boosts();
    boosts.SetTimeSkipToken3(1);
    boosts.SetTimeSkipToken3(4);
    // From 4 to -5 is a raw drop of 9, yet the total of used tokens is only 6. The spending is
    // therefore cut off at zero along with the stock.
    boosts.SetTimeSkipToken3(-5);
    EXPECT_EQ(boosts.TimeSkipToken3(), 0);
    EXPECT_EQ(boosts.TimeSkipToken3Used(), 6);
    EXPECT_FALSE(boosts.SetTimeSkipTokens(TimeSkipLength::M15, 1));

    GameState::LoginBonus().SetSilverToken(-1);
    EXPECT_EQ(GameState::LoginBonus().SilverToken(), 0);
}

TEST_F(Sections, TheBoostFollowsTheWholeHoursLeft) {
    // The multiplier is the number of whole hours left, less one, but 2 from the first full hour
    // and never below 1: 4h gives 3, one second less gives 2. The exact 4h case also needs the
    // clock to stand still between setting the end time and reading the modifier.
    const std::pair<Engine::TimeSpan, int> cases[] = {{4h, 3}, {4h - 1s, 2}, {1h, 2}, {59min, 1}, {-2h, 1}};
    for (const auto& [left, multiplier] : cases) {
        GameState::Boosts().SetBoosterEndTime(TLTime::Now() + left);
        EXPECT_EQ(GameState::Boosts().BoostModifier().ModifyValue(1), multiplier);
    }
}

TEST_F(Sections, RedeemedCodesAreComparedWhole) {
    EXPECT_THAT(GameState::Stats().RedeemedCodes(), ElementsAre(""));
    // GIFT is a prefix of GIFT24, so a substring search over the stored codes would wrongly take
    // it for redeemed. The second GIFT24 is a real duplicate and adds nothing.
    for (const char* code : {"GIFT24", "GIFT", "GIFT24"}) GameState::Stats().AddRedeemedCode(code);
    EXPECT_THAT(GameState::Stats().RedeemedCodes(), ElementsAre("GIFT24", "GIFT"));
}

TEST_F(Sections, ScreensAndBadgesDependOnNavigationAndMode) {
    Unlocks& unlocks = GameState::Unlocks();
    unlocks.UnlockProgress();
    EXPECT_FALSE(unlocks.IsContentUnlocked(ContentName::Leaderboard, GameMode::Default));
    // The two contents are mirror images: Prestige opens only outside the event mode, Seasonpass
    // only inside it.
    for (const auto mode : {GameMode::Default, GameMode::Event}) {
        EXPECT_EQ(unlocks.IsContentUnlocked(ContentName::Prestige, mode), mode != GameMode::Event);
        EXPECT_EQ(unlocks.IsContentUnlocked(ContentName::Seasonpass, mode), mode == GameMode::Event);
    }
    unlocks.SetIsNavigationUnlocked(false);
    EXPECT_FALSE(unlocks.IsContentUnlocked(ContentName::ShopVIP, GameMode::Default));

    unlocks.SetIsSeasonpassDirty(true);
    // The return value tells whether the badge applies in that mode. With Default the call is
    // turned down; with Event it goes through and clears the flag set above.
    EXPECT_FALSE(unlocks.SetContentDirty(ContentName::Seasonpass, false, GameMode::Default));
    EXPECT_TRUE(unlocks.SetContentDirty(ContentName::Seasonpass, false, GameMode::Event));
    EXPECT_FALSE(unlocks.IsSeasonpassDirty());
    EXPECT_FALSE(unlocks.SetContentDirty(ContentName::Overview, true, GameMode::Default));
}

TEST_F(Sections, EvolvingAndAscendingKeepEachLadderApart) {
    int firstTimes = 0;
    const auto evolve = [&](EventName event) { GameStateCreatures::Evolve(event, [&] { ++firstTimes; }); };
    evolve(EventName::Halloween);
    EXPECT_EQ(GameState::Stats().TotalEvolutions(), 0);

    // The id 250 lies outside the ladder that evolving climbs, and it must not show up in any of
    // the lists below.
    GameState::Creatures().Add(std::make_shared<Creature>(250));
    GameStateCreatures::SeedEventCreatures(EventName::Halloween);
    // Seeding twice must leave one set of event creatures; the ids 100 to 102 further down would
    // otherwise repeat.
    GameStateCreatures::SeedEventCreatures(EventName::Halloween);
    for (const auto event : {EventName::None, EventName::None, EventName::Halloween}) evolve(event);
    EXPECT_THAT(Ids(GameStateCreatures::ActiveCreatures()), ElementsAre(0, 1, 2, 3));

    // Reset shortens the active ladder but not the unlocked one. Evolving once more reaches
    // creature 2 again, which is no first time, so the count stays at 3: creatures 2 and 3 plus
    // one event creature.
    GameStateCreatures::Reset();
    evolve(EventName::None);
    EXPECT_EQ(firstTimes, 3);
    EXPECT_EQ(GameState::Creatures()[1]->FoodLevel(), 1);
    EXPECT_THAT(Ids(GameStateCreatures::ActiveCreatures()), ElementsAre(0, 1, 2));
    EXPECT_THAT(Ids(GameStateCreatures::UnlockedCreatures()), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Ids(GameStateCreatures::ActiveEventCreatures().at(EventName::Halloween)), ElementsAre(100, 101, 102));

    GameStateCreatures::ResetEvent();
    EXPECT_EQ(GameStateCreatures::GetActiveEventCreature(EventName::Halloween)->Id(), 101);
}

TEST_F(Sections, SettingOneDeviceFlagKeepsTheOthers) {
    Engine::Preferences().SetInt("LoginLocal", 1);
    // A stored 2 is neither of the usual flag values. It counts as not set, and the save triggered
    // by the privacy flag writes it back as 0.
    Engine::Preferences().SetInt("ApplePrivacyAccepted", 2);
    int changes = 0;
    LocalState::OnLocalStateChanged.Subscribe({this, [&] { ++changes; }});
    LocalState::SetPrivacyAccepted(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Engine::Preferences().GetInt("PrivacyAccepted"), 1);
    EXPECT_EQ(Engine::Preferences().GetInt("LoginLocal"), 1);
    EXPECT_EQ(Engine::Preferences().GetInt("ApplePrivacyAccepted"), 0);
}

TEST_F(Sections, TheHistorySurvivesAReloadAndStartsAnewWhenUnreadable) {
    StatisticsState::CurrentStatistics().History.emplace_back().Currency = 5;
    StatisticsState::SaveStatistics();
    StatisticsState::Load();
    // Index 1 is the added entry, because a history already starts with one entry of its own.
    EXPECT_EQ(StatisticsState::CurrentStatistics().History.at(1).Currency, 5);

    // The texts range from broken JSON to well-formed JSON with no list entries or with an empty
    // history. Each must end in fresh statistics with a single history entry, not in an exception
    // or an empty history that later code would index.
    for (const char* text : {"", "{", R"({"List":[]})", R"({"List":[{"m_history":[]}]})"}) {
        Engine::Preferences().SetString("Statistics_Tovan", text);
        StatisticsState::Load();
        EXPECT_EQ(StatisticsState::CurrentStatistics().User.Name, "Tovan") << text;
        EXPECT_EQ(StatisticsState::CurrentStatistics().History.size(), 1u) << text;
    }
}

TEST_F(Sections, OnlyAMockGameFollowsTheSimulatedClock) {
    const auto start = Engine::DateTime::FromCivil(2030, 1, 1);
    TLTime::MockStartTime(start);
    TLTime::SetSimulationScale(4);
    TLTime::ResetSimulationTime();
    // Ten frames of one second at scale 4 move the simulated clock by 40 s. It advances even while
    // the game is not mocked; the flag only decides which clock Now reads.
    RunFrames(10, 1);
    EXPECT_EQ(TLTime::DeltaTime(), 4);
    EXPECT_EQ(TLTime::Now(), Engine::Clock::UtcNow());
    GameState::SetIsMocked(true);
    EXPECT_EQ(TLTime::Now(), start + 40s);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Core
