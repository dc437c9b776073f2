/*
 * Drives the balance, modifier, event and game managers from saved states and a clock that the
 * tests control. Start or Load brings up the game from JSON, the test acts through the managers or
 * lets frames run, and the outcome is read from the live GameState or, through Stored, from what
 * was saved. Dates decide whether an event runs and what is kept of it, so those tests set the
 * clock before they load.
 */
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/StatisticsState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/EventManager.h"
#include "Scripts/Game/Manager/GameManager/StatisticUpdater.h"
#include "Tests/Game/Economy/SmallEconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

namespace {

using namespace Core;
using namespace std::chrono_literals;
using Engine::Clock;
using Engine::DateTime;
using Numbers::HugeNumber;
using Numbers::ResourceType;
using ORM::GameMode;
using testing::ElementsAre;

using Balance = SmallEconomyTest;

TEST_F(Balance, KeepsTheEventsEnergyApartAndAnnouncesOnlyRealChanges) {
    Start();
    std::vector<int> announced;
    ResourceManager::OnResourceChange.Subscribe(
        {this, [&](const Numbers::Resource& now) { announced.push_back(now.Amount().ToInt()); }});

    // Prestige and Default draw on one balance, so 8 cannot be paid from its 7 even with 30 in the
    // event's. Adding zero and the refused removal announce nothing, which leaves 7, 30 and the 0
    // after the event energy is spent. The lifetime total counts the 7 alone.
    Balances().AddEnergy(HugeNumber(7), GameMode::Prestige);
    Balances().AddEnergy(HugeNumber(30), GameMode::Event);
    Balances().AddEnergy(HugeNumber(), GameMode::Default);
    EXPECT_FALSE(Balances().RemoveEnergy(8, GameMode::Default));
    EXPECT_TRUE(Balances().RemoveEnergy(30, GameMode::Event));

    EXPECT_THAT(announced, ElementsAre(7, 30, 0));
    EXPECT_EQ(GameState::Stats().TotalEnergy(), 7);
}

TEST_F(Balance, RejectsNegativeAmountsAndTypesWithoutARule) {
    Start();
    // The whole message has to match. Currency is a plain integer and prints as -1, while the
    // other amounts are huge numbers and print as -1e0. Currency goes through methods of its own,
    // so AddResource throws for it even with a valid amount.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Balances().AddResource(ResourceType::Permacoin, -1, {}); },
         "Cannot add resource Permacoin with negative amount -1e0"},
        {[] { Balances().RemoveEnergy(-1, {}); }, "Cannot remove resource Energy with negative amount -1e0"},
        {[] { Balances().AddCurrency(-1); }, "Cannot add currency with negative amount -1"},
        {[] { Balances().RemoveCurrency(-1); }, "Cannot remove currency with negative amount -1"},
        {[] { Balances().AddResource(ResourceType::Currency, 1, {}); }, "ResourceType Currency not implemented"}};
    for (const auto& [call, text] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<Engine::Exception>("[ResourceManager] " + text));
    }
}

TEST_F(Balance, CountsCurrencyToTheUnitAndSaturates) {
    Start({{"Resources", R"({"m_Currency": 123456789})"}});
    // A float of this size moves in steps of 8 and would turn 123456789 into 123456792, so the
    // exact result depends on integer arithmetic. The refused removal asks for just one more than
    // is held.
    EXPECT_TRUE(Balances().AddCurrency(3) && Balances().RemoveCurrency(1));
    EXPECT_FALSE(Balances().RemoveCurrency(123'456'792));
    EXPECT_EQ(Stored<Resources>().Currency(), 123'456'791);

    // The balance and the lifetime total both stop at INT_MAX instead of wrapping around.
    Balances().AddCurrency(INT_MAX);
    EXPECT_EQ(GameState::Resources().Currency(), INT_MAX);
    EXPECT_EQ(GameState::Stats().TotalCurrency(), INT_MAX);
}

using Modifiers = SmallEconomyTest;

TEST_F(Modifiers, MultiplyTogetherAndEventsGetNeitherDnaNorUpgrades) {
    Start({{"Upgrade", R"({"List": [{"m_Id": 0, "m_Level": 1}]})"},
           {"Boosts", R"({"m_BaseMultipliers": [{"m_Value": 5}]})"}});
    Balances().AddResource(ResourceType::Seasoncoin, 5, GameMode::Default);

    const ModifierStore& store = *ModifierStore::Instance();
    // The saved multiplier 5 times the 2 earned by five coins gives 10. Upgrade 0 at level 1
    // triples that to 30 for feeding but not for AFK income. In Halloween the 5 alone is left, and
    // ResetMultiplier stays 1 because its upgrade is still at level 0.
    EXPECT_EQ(store.DefaultBaseMultiplier().FloatValue(), 10);
    EXPECT_EQ(store.GetEnergyFeedMultiplier(GameMode::Prestige).FloatValue(), 30);
    EXPECT_EQ(store.GetEnergyAFKMultiplier(EventName::None).FloatValue(), 10);
    EXPECT_EQ(store.GetEnergyFeedMultiplier(EventName::Halloween).FloatValue(), 5);
    EXPECT_EQ(store.ResetMultiplier().FloatValue(), 1);
    EXPECT_EQ(store.EventRandomClickableRate().FloatValue(), 5);
}

TEST_F(Modifiers, OfABundleCountFromItsPurchaseUntilTheRecountAfterTheyRunOut) {
    Define(
        "Bundles",
        R"({"m_Bundles": [{"m_ModifierDuration": 7, "m_Modifiers": [{"m_Type": "ShopPrice", "m_FloatValue": 10}]}]})");
    Start({{"Bundle", R"({"List": [{"m_Id": 0, "m_UnlockTime": {"m_Ticks": 1}}]})"}});
    // Lets two frames pass before reading, so that a pending recount is included.
    const auto bonus = [] {
        RunFrames(2);
        return ModifierStore::Instance()->ShopPrice().FloatValue();
    };
    EXPECT_EQ(bonus(), 0);
    // The duration of 7 is in days, so a purchase at this time has five seconds left to run.
    GameState::Bundles()[0]->SetBuyTime(TLTime::Now() - 24h * 7 + 5s);
    EXPECT_EQ(bonus(), 10);
    // Running out changes nothing by itself: five seconds past the end the bonus still reads 10.
    // The change to the VIP state below sets off the recount that drops it.
    Clock::Skip(10s);
    EXPECT_EQ(bonus(), 10);
    GameState::VIP().SetTotalXp(1);
    EXPECT_EQ(bonus(), 0);
}

using GameFlow = SmallEconomyTest;

TEST_F(GameFlow, AnnouncesAModeChangeBeforeAndAfterAndItsStartToLatecomers) {
    Start();
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        return [&heard, what] { heard.push_back(what + Engine::NameOf(GameManager::CurrentMode())); };
    };
    // The game is already running, so this handler is called for a start that lies in the past.
    GameManager::OnGameStart.Subscribe({this, note("start ")});
    GameManager::OnBeforeGameModeChange.Subscribe({this, note("leave ")});
    GameManager::OnEventModeChange.Subscribe({this, note("event ")});

    // Setting the mode already in force is silent. OnBeforeGameModeChange comes while CurrentMode
    // still gives the old mode, so it names the one being left. OnEventModeChange comes after the
    // switch, and the move from Default to Prestige does not raise it.
    for (const GameMode mode : {GameMode::Default, GameMode::Prestige, GameMode::Event}) {
        GameManager::Instance()->SetGameMode(mode);
    }
    EXPECT_THAT(heard, ElementsAre("start Default", "leave Default", "leave Prestige", "event Event"));
}

struct EventDay {
    int Month, Day;
    bool IsComingSoon, IsActive;
};

struct Events : SmallEconomyTest, testing::WithParamInterface<EventDay> {};

TEST_P(Events, ReturnEveryYear) {
    Clock::UseStepped(DateTime::FromCivil(2031, GetParam().Month, GetParam().Day, 12));
    Load({{"Event", R"({"m_currentEvent": 1, "m_seasonPass": [true]})"}, {"Resources", R"({"m_EventEnergy": 5})"}});

    EXPECT_EQ(EventManager::Instance()->IsEventComingSoon(), GetParam().IsComingSoon);
    EXPECT_EQ(EventManager::Instance()->IsEventActive(), GetParam().IsActive);
    // Season pass progress is dropped on a date outside the event, while the event energy of 5
    // survives on all four dates.
    EXPECT_EQ(GameState::Event().IsSeasonPassItemChecked(0), GetParam().IsActive)
        << "progress lasts as long as the event";
    EXPECT_EQ(GameState::Resources().EventEnergy(), 5);
}

// One date for each phase: before the announcement, announced, running and over.
INSTANTIATE_TEST_SUITE_P(Halloween, Events,
                         testing::Values(EventDay{9, 19, false, false}, EventDay{9, 21, true, false},
                                         EventDay{10, 25, false, true}, EventDay{11, 7, false, false}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.Month, info.param.Day); });

TEST_F(GameFlow, ANewEventStartsFromNothing) {
    Clock::UseStepped(DateTime::FromCivil(2026, 10, 25));
    Start({{"Resources", R"({"m_EventEnergy": "5e30"})"}});

    // Unlike in ReturnEveryYear, no current event was saved, so the 5e30 counts as left over and
    // is cleared, in the saved state too.
    EXPECT_TRUE(Stored<Resources>().EventEnergy().IsZero());
    EXPECT_EQ(GameStateCreatures::GetActiveEventCreature(EventName::Halloween)->Id(), 101);
    EXPECT_EQ(GameState::Event().SeasonPass().size(), EventManager::Instance()->CurrentEvent().SeasonPass().size());
    EXPECT_FALSE(GameManager::Instance()->IsEventActive()) << "until the player has unlocked events";
}

struct Visits : SmallEconomyTest, testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Visits, KeepAStreakGoingIfTheyComeDaily) {
    const auto [hoursAgo, streak] = GetParam();
    Start({{"Activity", fmt::format(R"({{"m_LoginStreak": 4, "m_LastStreakRegisterd": {{"m_Ticks": {}}}}})",
                                    (Clock::UtcNow() - 1h * hoursAgo).Ticks())}});
    EXPECT_EQ(GameState::Activity().LoginStreak(), streak);
}

// Counted from the last registered visit, 6 hours is too soon and leaves 4, 20 hours adds one, and
// 40 hours drops the streak to 0.
INSTANTIATE_TEST_SUITE_P(Streak, Visits, testing::Values(std::pair(6, 4), std::pair(20, 5), std::pair(40, 0)));

TEST_F(GameFlow, StoresTheEnergyWithTheTimeEveryMinuteAndAtTheEnd) {
    Start({{"Creatures", CreaturesUpTo(2, 2)}});
    // These 244 frames of a quarter second make 61 seconds, just past the minute. The creature's
    // food of 20 at an AutoSpeed of 1 brings in 20 a second, and counting 59 seconds leaves some
    // slack.
    RunFrames(61 * 4, 0.25);
    EXPECT_LT(Clock::UtcNow() - Stored<Activity>().LastOnline(), 2s);
    EXPECT_GT(Stored<Resources>().Energy(), 20 * 59);

    // Ten more seconds take the live energy past the last minute's save, so the equality below
    // depends on a store at the end.
    RunFrames(40, 0.25);
    GameManager::Instance()->StatisticUpdater()->AddReset(true);
    // The game goes with its scene.
    const auto game = std::static_pointer_cast<Resources>(GameState::Resources().shared_from_this());
    Engine::Runtime::SetPaused(true);
    Engine::Runtime::Quit();
    EXPECT_EQ(Stored<Activity>().LastOnline(), Clock::UtcNow());
    EXPECT_EQ(Stored<Resources>().Energy(), game->Energy());
    EXPECT_EQ(StatisticsState::CurrentStatistics().History.back().NumberOfPayedResets, 1);
}

TEST_F(GameFlow, QuittingDuringAPauseLeavesItOwed) {
    Build(R"(<Object name="System"><SystemManager/></Object>)");
    Start();
    RunFrames(61 * 4, 0.25);
    const DateTime lastSeen = GameState::Activity().LastOnline();

    // Here the scene also holds a SystemManager. Quitting while paused must not move LastOnline to
    // the present, or the three hours skipped would no longer count as time away.
    Engine::Runtime::SetPaused(true);
    Clock::Skip(3h);
    Engine::Runtime::Quit();
    EXPECT_EQ(Stored<Activity>().LastOnline(), lastSeen);
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game
