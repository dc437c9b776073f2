/*
 * Plays through buying, evolving, earning and being away on a small economy whose round prices can
 * be checked by hand. The creature tests switch income off, hand out exact amounts of energy and
 * read the agent after a frame or two, since it follows the game state with a delay. The income
 * tests let the generator run, and the offline tests open an agent for an absence and collect from
 * it. Game state is shared and can be replaced by a load, so several tests check that an agent or
 * offer from the old game leaves the new one alone.
 */
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/AFKAgent.h"
#include "Scripts/Game/Helpers/Absence.h"
#include "Scripts/Game/Manager/EnergyGenerator.h"
#include "Tests/Game/Economy/SmallEconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

namespace {

using namespace Core;
using namespace std::chrono_literals;
using ORM::GameMode;

struct Creatures : SmallEconomyTest {
    void StartWith(int active, int foodLevel, Save save = {}) {
        save.emplace("Creatures", CreaturesUpTo(active, foodLevel));
        Start(save);
        // Income would blur the prices.
        EnergyGenerator::Instance()->SetEnabled(false);
        // Cleared after the generator is switched off, so that nothing earned during the start is
        // left over.
        GameState::Resources().SetEnergy(0);
        // The agent is created on the finished state and then given two frames to take it in.
        Agent.emplace(EventName::None);
        RunFrames(2);
    }

    static void Give(int energy) { Balances().AddEnergy(Numbers::HugeNumber(energy), GameMode::Default); }
    // The agent lists the creatures that eat and earn, and the first of them is creature 1.
    CreatureEntry& First() { return *Agent->Creatures().at(0); }

    std::optional<CreatureAgent> Agent;
};

TEST_F(Creatures, EvolveOnlyWhenFullyGrownAndThenStartToEarn) {
    StartWith(1, 0);
    // 79 would cover the 50 for evolving, so the refusal is due to the missing growth. Size and
    // speed then cost 10 and 20, which leaves 49.
    Give(79);
    EXPECT_FALSE(Agent->Evolve());
    EXPECT_TRUE(Agent->LevelUpSize() && Agent->LevelUpSpeed());
    // Size and speed have one step each here. As every call returns false, the chain runs through
    // all three, and none of them may take energy.
    EXPECT_FALSE(Agent->LevelUpSize() || Agent->LevelUpSpeed() || Agent->Evolve());
    EXPECT_EQ(Energy(), 49);

    // 49 + 101 = 150, less 50 for one evolution leaves 100. A second charge in the same frame
    // would leave 50.
    Give(101);
    EXPECT_TRUE(Agent->Evolve());
    EXPECT_FALSE(Agent->Evolve()) << "a second tap in the same frame";
    RunFrames(2);
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(Agent->CreatureId(), 2);
    EXPECT_EQ(First().CreatureId(), 1);
    EXPECT_EQ(Agent->EnergyPerSecondTotal(), 3);
    EXPECT_EQ(Agent->EnergyPerSecond(), 0);
    EXPECT_EQ(Balances().Size().Amount(), Numbers::HugeNumber(1, 5));

    EXPECT_TRUE(Agent->IsEvolving());
    // The evolution stays open until it is ended here; frames alone do not finish it.
    GameManager::Instance()->EndEvolution({}, {});
    EXPECT_FALSE(Agent->IsEvolving());
}

TEST_F(Creatures, PriceABatchOfFoodByTheBuyMode) {
    StartWith(2, 1);
    struct Case {
        BuyMode Mode;
        int Energy, Count, Price;
        bool CanAfford;
    };
    // From level 1 the next levels cost 200, 300 and 400, and level 4 is the last. X10 therefore
    // offers the three that are left for 900. MAX offers what the balance covers, two for 500 out
    // of 899, but at least one, so 199 still shows a price of 200.
    for (const Case& row : {Case{BuyMode::X1, 200, 1, 200, true},
                            {BuyMode::X10, 899, 3, 900, false},
                            {BuyMode::MAX, 199, 1, 200, false},
                            {BuyMode::MAX, 899, 2, 500, true}}) {
        GameState::Resources().SetEnergy(row.Energy);
        Agent->SetBuyMode(row.Mode);
        EXPECT_EQ(std::tuple(First().FoodBuyCount(), First().FoodUpgradeCost().Amount().ToInt(),
                             First().CanAffordFoodUpgrade()),
                  std::tuple(row.Count, row.Price, row.CanAfford));
    }
    EXPECT_EQ(First().FoodSpeedIncrease(), 3);
    EXPECT_EQ(First().FoodPerSecondIncrease().Amount().ToInt(), 18);

    // Still in MAX mode with 899, this buys two levels at once and leaves 399. The last level
    // costs 400, so the second call must fail.
    EXPECT_TRUE(First().LevelUpFood());
    EXPECT_FALSE(First().LevelUpFood());
    EXPECT_EQ(First().CreatureFoodLevel(), 3);
    EXPECT_FLOAT_EQ(Energy(), 399);
    // The generator is not told by the agent under test; it has to notice the new level in the
    // shared state.
    EXPECT_EQ(EnergyGenerator::Instance()->ResourcePerSecond().Amount().ToInt(), 30) << "other agents follow at once";
}

TEST_F(Creatures, FeelABoostOrAnUpgradeWithoutAnyOtherChange) {
    StartWith(2, 2);
    GameState::Boosts().SetBoosterEndTime(TLTime::Now() + 2h);
    RunFrames(2);
    // A creature at level 2 earns 20 a second, and the boost doubles it. Nothing was bought, so
    // the agent must notice the end time by itself.
    EXPECT_EQ(Agent->EnergyPerSecond().Amount().ToInt(), 40);

    GameState::Upgrades().Add(std::make_shared<Upgrade>(2, 1));
    RunFrames(2);
    // This upgrade halves both prices: 300 for the third food level becomes 150, and 50 for
    // evolving becomes 25.
    EXPECT_EQ(First().FoodUpgradeCost().Amount().ToInt(), 150);
    EXPECT_EQ(Agent->EvolutionCost().Amount().ToInt(), 25);
}

TEST_F(Creatures, KnowWhatTheyCanAffordAsTheBalanceCrossesAPriceEitherWay) {
    StartWith(2, 1);
    int changes = 0;
    Agent->OnChange.Subscribe({this, [&] { ++changes; }});
    const auto affordable = [&] {
        return std::tuple(Agent->CanAffordSizeUpgrade(), Agent->CanAffordSpeedUpgrade(), Agent->CanAffordEvolution(),
                          First().CanAffordFoodUpgrade());
    };
    struct Case {
        // The change is relative to the row before. The balances are 9, 10, 49, 50, 199, 200, 199,
        // 19, 10 and 9, so each price is met once from below and left again.
        int Change;
        std::tuple<bool, bool, bool, bool> Affordable;
        bool IsChanged;
    };
    // Size, speed, evolution and food cost 10, 20, 50 and 200.
    for (const auto& [change, expected, isChanged] : {Case{9, {false, false, false, false}, false},
                                                      {1, {true, false, false, false}, true},
                                                      {39, {true, true, false, false}, true},
                                                      {1, {true, true, true, false}, true},
                                                      {149, {true, true, true, false}, false},
                                                      {1, {true, true, true, true}, true},
                                                      {-1, {true, true, true, false}, true},
                                                      {-180, {true, false, false, false}, true},
                                                      {-9, {true, false, false, false}, false},
                                                      {-1, {false, false, false, false}, true}}) {
        // Counts each row by itself: a change is announced when the balance crosses a price and
        // not when it merely moves between two.
        changes = 0;
        if (change > 0) Give(change);
        if (change < 0) EXPECT_TRUE(Balances().RemoveEnergy(Numbers::HugeNumber(-change), GameMode::Default));
        EXPECT_EQ(affordable(), expected) << "after " << change << " at " << Energy();
        EXPECT_EQ(changes > 0, isChanged) << "after " << change << " at " << Energy();
    }

    // 9 + 191 = 200 pays for one level. The new buy mode raises the price to 900 at once, without
    // any change of the balance, and 200 + 699 stays one short of it.
    Give(191);
    ASSERT_TRUE(First().CanAffordFoodUpgrade());
    Agent->SetBuyMode(BuyMode::X10);
    EXPECT_FALSE(First().CanAffordFoodUpgrade()) << "three levels for 900";
    Give(699);
    EXPECT_FALSE(First().CanAffordFoodUpgrade());
    Give(1);
    EXPECT_TRUE(First().CanAffordFoodUpgrade());
}

TEST_F(Creatures, FollowALevelLoweredWithoutAnyPurchase) {
    StartWith(2, 4);
    ASSERT_TRUE(First().IsMaxFoodLevel());
    EXPECT_FALSE(First().CanAffordFoodUpgrade());

    // Writes the level straight into the section, so the agent hears of no purchase.
    FindById(GameState::Creatures(), 1)->SetFoodLevel(1);
    Give(1);
    // A balance of 1 does not cover the 200 of the next level. The answer is yes because a change
    // of energy compares with the price the agent remembers and does not work it out again.
    EXPECT_TRUE(First().CanAffordFoodUpgrade()) << "checked against the price it had, as any change of energy does";
}

TEST_F(Creatures, StillBuyFoodAtTheTopOfTheLadder) {
    // The ladder of the small economy ends at creature 13.
    StartWith(13, 1);
    Give(200);
    EXPECT_TRUE(Agent->IsLastCretaure() && Agent->IsMaxSizeLevel() && !Agent->CanAffordEvolution());
    EXPECT_TRUE(First().CanAffordFoodUpgrade());
}

TEST_F(Creatures, FromALaterVersionLoadAndEarn) {
    // The save goes beyond the tables: creature 20 of 13, food level 99 of 4, and unknown upgrade
    // and bundle numbers. Loading must neither fail nor lose them.
    StartWith(20, 99,
              {{"Upgrade", R"({"List": [{"m_Id": 0, "m_Level": 9}, {"m_Id": 77, "m_Level": 1}]})"},
               {"Bundle", R"({"List": [{"m_Id": 77, "m_BuyTime": {"m_Ticks": 1}}]})"}});
    EXPECT_EQ(Agent->CreatureId(), 13);
    // Twelve creatures earn at the highest known food level, 40 a second each, and the total is
    // tripled to 1440.
    EXPECT_EQ(Agent->EnergyPerSecond().Amount().ToInt(), 12 * 40 * 3);
    EXPECT_FALSE(First().LevelUpFood());
    // The agent stops at creature 13, but the save keeps its 21 entries.
    EXPECT_EQ(GameState::Creatures().Count(), 21);

    // A VIP level beyond the table must still bring its benefits.
    GameState::VIP().SetLevel(99);
    RunFrames(2);
    EXPECT_TRUE(ModifierStore::Instance()->IsGoldChestFree());
}

TEST_F(Creatures, AreNotFollowedByADisposedAgent) {
    StartWith(2, 1);
    int changes = 0;
    Agent->OnChange.Subscribe({this, [&] { ++changes; }});
    Agent->Dispose();
    Give(1000);
    GameStateCreatures::Evolve(EventName::None);
    RunFrames(2);
    EXPECT_EQ(changes, 0);
    // Entries obtained from the agent stay readable after it is disposed, but they no longer buy,
    // although the 1000 energy would be enough.
    EXPECT_FALSE(First().LevelUpFood());
}

using Income = SmallEconomyTest;

TEST_F(Income, FlowsFromFastCreaturesEveryFrame) {
    // Two creatures at food level 2 earn 20 a second each, which makes 20 in half a second.
    Start({{"Creatures", CreaturesUpTo(3, 2)}});
    const float before = Energy();
    RunSeconds(0.5);
    EXPECT_NEAR(Energy() - before, 20, 0.01);
}

TEST_F(Income, ComesFromSlowCreaturesOnceACycleWithoutCatchingUp) {
    // A creature at food level 1 pays 12 at the end of a cycle of four seconds, so nothing has
    // arrived after 3.5.
    Start({{"Creatures", CreaturesUpTo(2, 1)}});
    RunSeconds(3.5);
    EXPECT_EQ(Energy(), 0);
    EXPECT_NEAR(EnergyGenerator::Instance()->GetProgress(1), 3.5, 0.1);

    GameState::Settings().SetBuyMode(BuyMode::X10); // any change of the agent keeps the cycle running
    RunSeconds(0.6);
    // 3.5 + 0.6 passes the four seconds once. Had the change of buy mode restarted the cycle, this
    // would still be 0.
    EXPECT_EQ(Energy(), 12);
    // A single frame of 20 seconds spans five cycles but pays for one: 12 + 12 = 24 and not 72.
    RunFrames(1, 20);
    EXPECT_EQ(Energy(), 24);
}

struct OfflineEarnings : SmallEconomyTest {
    OfflineEarnings() { Start({{"Creatures", CreaturesUpTo(2, 1)}, {"Resources", R"({"m_Currency": 15})"}}); }

    AFKAgent& Open(Engine::TimeSpan span, int framesToWait = 5) {
        // Replaces the agent of the previous call. Frames must pass before it can pay; with none,
        // the caller gets an agent that is not ready.
        Agent.emplace(span, nullptr, nullptr, nullptr, Engine::Action(this, [this] { ++Failures; }));
        RunFrames(framesToWait);
        return *Agent;
    }

    std::optional<AFKAgent> Agent;
    int Failures = 0;
};

TEST_F(OfflineEarnings, PayOnceTwiceOrThreeTimesButOnlyOnceForOneAbsence) {
    Open(2h).Collect();
    // Two hours are 7200 seconds, at 3 energy a second.
    EXPECT_FLOAT_EQ(Energy(), 21'600);
    Agent->Collect();
    EXPECT_FLOAT_EQ(Energy(), 21'600) << "the absence has been paid";

    Open(2h).CollectTriple();
    Open(2h).CollectTriple();
    // One single and one triple payment make four shares. The second triple adds nothing, as the
    // currency covers its price once.
    EXPECT_FLOAT_EQ(Energy(), 4 * 21'600);
    EXPECT_EQ(Failures, 2) << "the price could be paid only once";

    // With this bundle owned, the double payment brings the total from four shares to six.
    GameState::Bundles().Add(Engine::FromJson<std::shared_ptr<Bundle>>(R"({"m_Id": 1, "m_BuyTime": {"m_Ticks": 1}})"));
    RunFrames(2);
    Open(2h).CollectDouble();
    EXPECT_FLOAT_EQ(Energy(), 6 * 21'600);
}

TEST_F(OfflineEarnings, AreNeitherPaidNorChargedInAGameThatALoadHasPutInPlace) {
    AFKAgent& agent = Open(2h);
    // The load replaces the game while the agent still holds its two hours. Paying now would give
    // the new game energy it has not earned, and charging would take its currency.
    Load({{"Creatures", CreaturesUpTo(2, 1)}, {"Resources", R"({"m_Currency": 15})"}});
    agent.CollectTriple();
    agent.Collect();
    agent.CollectBeforeQuit();
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(GameState::Resources().Currency(), 15);
    EXPECT_EQ(Failures, 2);
}

TEST_F(OfflineEarnings, AreStoredWithTheirStampSoThatNoAbsencePaysTwice) {
    GameState::Activity().SetLastOnline(TLTime::Now() - 2h);
    // With a span of zero the agent works out the absence from the stored stamp, here two hours.
    Open(0s).Collect();
    RunFrames();
    // Energy and stamp must reach the save together. With the energy alone, the next start would
    // find the old stamp and pay the same two hours again.
    EXPECT_FLOAT_EQ(Stored<Resources>().Energy().ToFloat(), 21'600);
    EXPECT_LT(TLTime::Now() - Stored<Activity>().LastOnline(), 1s);
}

TEST_F(OfflineEarnings, PaidByAQuitLeaveThePauseBeforeItOwed) {
    // The pause below needs the system manager to take note of it.
    Build(R"(<Object name="System"><SystemManager/></Object>)");
    AFKAgent& agent = Open(2h);
    Engine::Runtime::SetPaused(true);
    Engine::Clock::Skip(3h);
    agent.CollectBeforeQuit();
    // The quit pays the two hours that were on offer. The three hours of the pause were not part
    // of them, so the stamp stays at the start of the pause and the next start can pay them.
    EXPECT_NEAR(Engine::TotalHours(TLTime::Now() - GameState::Activity().LastOnline()), 3, 0.01);
}

TEST_F(OfflineEarnings, AreNothingForAnUnknownOrNegativeAbsenceOrBeforeTheyAreKnown) {
    // A default date means that the last visit is unknown, and one five hours ahead gives a
    // negative absence. Both must count as nothing.
    for (const Engine::DateTime lastOnline : {Engine::DateTime(), TLTime::Now() + 5h}) {
        GameState::Activity().SetLastOnline(lastOnline);
        Open(0s).Collect();
    }
    // No frame has passed, so the earnings are not known yet. The triple must fail before it takes
    // the currency.
    Open(2h, 0).CollectTriple();
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(GameState::Resources().Currency(), 15);
    EXPECT_EQ(Failures, 1);
}

TEST_F(OfflineEarnings, OnOfferAreHeldBackInTheGameThatOfferedThemAlone) {
    // Held in an optional so that the test can choose the moment at which the offer is destroyed.
    std::optional<Absence::Offer> offer(std::in_place);
    offer->Open(2h);
    // While the offer is open the stamp stays two hours back, so the hours are still owed if the
    // game ends before they are paid.
    EXPECT_NEAR(Engine::TotalHours(TLTime::Now() - GameState::Activity().LastOnline()), 2, 0.01);

    // A load puts another game in place of the one on which the dialog is open.
    Load({{"Creatures", CreaturesUpTo(1)}});
    Absence::Stamp();
    EXPECT_LT(TLTime::Now() - GameState::Activity().LastOnline(), 1s) << "nothing of this game is on offer";
    EXPECT_FALSE(offer->Pay()) << "the game that offered it is gone";
    // Destroying the old offer must not touch the stamp of the new game.
    offer.reset();
    EXPECT_LT(TLTime::Now() - GameState::Activity().LastOnline(), 1s);

    Absence::Offer other;
    other.Open(1h);
    // One hour and not three: the two hours of the first offer do not carry over.
    EXPECT_NEAR(Engine::TotalHours(TLTime::Now() - GameState::Activity().LastOnline()), 1, 0.01)
        << "and nothing of the other game is held back here";
}

TEST_F(SmallEconomyTest, AnAgentThatFailsToStartSaysSoAndIsStillInitialised) {
    // The empty price table has to be in place before the start, and it makes the agent's
    // initialisation fail.
    Define("Prices", "{}");
    Start();
    bool wasTold = false;
    AFKAgent agent(1h, {this, [&] { wasTold = true; }});
    RunFrames(5);
    // Whoever waits for the agent must be told even after a failure, or the wait would not end.
    EXPECT_TRUE(wasTold && agent.IsInitialized());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Failed to initialize AFKAgent: ")));
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game
