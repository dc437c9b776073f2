/*
 * Checks what a prestige reset pays, what it clears and when it is refused. StartWith loads a game
 * up to a chosen creature and then creates the agent, and the tests call Reset, ResetPayed or an
 * item's Upgrade and compare live and saved state. The two suites without a fixture test the
 * reward and multiplier formulas alone.
 */
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Helpers/SeasoncoinHelper.h"
#include "Tests/Game/Economy/SmallEconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

namespace {

using namespace Core;
using ORM::GameMode;

struct Prestige : SmallEconomyTest {
    void StartWith(int active, std::string resources = "{}") {
        Start({{"Creatures", CreaturesUpTo(active)},
               {"Resources", std::move(resources)},
               {"Unlocks", R"({"m_IsNavigationUnlocked": true, "m_IsPrestigeUnlocked": true})"}});
        Agent.emplace();
        RunFrames(2);
    }

    // Optional because the agent may only be created once StartWith has loaded the game.
    std::optional<PrestigeAgent> Agent;
};

TEST(PrestigeReward, IsDefinedForEveryCreatureAndSize) {
    // Creature 10 pays at any size tried, but 11 pays nothing until its size reaches exponent 13.
    const std::tuple<int, int, int> cases[] = {{9, 20, 0},  {10, 0, 6},   {10, 20, 6}, {11, 5, 0},
                                               {11, 12, 0}, {11, 13, 11}, {12, 14, 63}};
    for (const auto& [id, exponent, reward] : cases) EXPECT_EQ(PrestigeAgent::BaseReward(id, exponent).ToInt(), reward);
}

TEST(Dna, RaisesTheMultiplierEveryFiveCoins) {
    // Coins are rounded before they are split into fives: 4.6 counts as 5 and gives 2, and 7.5
    // counts as 8, which leaves 3 XP. Negative amounts give 1 and huge ones stop at INT_MAX.
    const std::pair<float, int> cases[] = {{-9, 1},  {4, 1},   {4.6f, 2}, {10, 4},         {15, 7},
                                           {20, 10}, {25, 14}, {50, 41},  {1e20f, INT_MAX}};
    for (const auto& [coins, multiplier] : cases) EXPECT_EQ(SeasoncoinHelper::GetMultiplier(coins), multiplier);
    EXPECT_EQ(SeasoncoinHelper::GetCurrentXP(7.5f), 3);
}

TEST_F(Prestige, TradesTheAquariumForPermacoinAndStoresBothAtOnce) {
    StartWith(12, R"({"m_Energy": 500})");
    EXPECT_EQ(Agent->ResetReward(), Numbers::HugeNumber(167));

    EXPECT_TRUE(Agent->Reset());
    EXPECT_EQ(Stored<Resources>().Permacoin().ToInt(), 167);
    EXPECT_TRUE(Stored<Resources>().Energy().IsZero());
    EXPECT_EQ(GameStateCreatures::ActiveCreature()->Id(), 1);
    EXPECT_FALSE(GameState::Unlocks().IsNavigationUnlocked());

    // The reset locked navigation. Opening it again keeps that lock from being the reason for the
    // second refusal.
    GameState::Unlocks().SetIsNavigationUnlocked(true);
    EXPECT_FALSE(Agent->Reset()) << "the same creatures pay only once";
    EXPECT_EQ(GameState::Stats().TotalResets(), 1);

    GameState::Resources().SetEventEnergy(500);
    RunSeconds(2);
    EXPECT_TRUE(Balances().EventEnergy().Amount().IsZero());
}

TEST_F(Prestige, CanBeBoughtAtRisingPricesWithoutAReset) {
    StartWith(12, R"({"m_Currency": 1499})");
    // The prices are 100, 200, 400 and 400 again, as the last one in m_UpgradeCosts repeats. So
    // 399 falls one short.
    for (const int left : {1399, 1199, 799, 399}) {
        EXPECT_TRUE(Agent->ResetPayed());
        EXPECT_EQ(GameState::Resources().Currency(), left);
    }
    EXPECT_FALSE(Agent->ResetPayed());
    Balances().AddCurrency(1);
    EXPECT_TRUE(Agent->CanAffordReset());
    EXPECT_EQ(Stored<Resources>().Permacoin().ToInt(), 4 * 167);
    EXPECT_EQ(GameState::Stats().TotalPayedResets(), 4);
    EXPECT_EQ(GameStateCreatures::ActiveCreature()->Id(), 12);
}

TEST_F(Prestige, IsRefusedWhenItWouldPayNothing) {
    StartWith(9, R"({"m_Currency": 100})");
    // Both calls run, as the second is skipped only if the first succeeds.
    EXPECT_FALSE(Agent->Reset() || Agent->ResetPayed());
    EXPECT_EQ(GameState::Resources().Currency(), 100);
}

TEST_F(Prestige, IsRefusedInsideAnEvent) {
    // Currency and permacoin cover the prices, so the event mode is what stands in the way.
    StartWith(12, R"({"m_Currency": 100, "m_Permacoin": 9})");
    GameManager::Instance()->SetGameMode(GameMode::Event);
    EXPECT_FALSE(Agent->Reset() || Agent->ResetPayed() || Agent->PrestigeItems()[0]->Upgrade());
}

TEST_F(Prestige, UpgradesAreStoredWithTheirPriceAndRaiseTheRewardOnOffer) {
    StartWith(12, R"({"m_Permacoin": 9})");
    PrestigeItem& starlight = *Agent->PrestigeItems()[1];
    PrestigeItem& other = *Agent->PrestigeItems()[0];
    int redraws = 0;
    other.OnChange.Subscribe({this, [&] { ++redraws; }});

    EXPECT_TRUE(starlight.Upgrade());
    // One purchase leaves 9 - 5 = 4, too little for another at 5. The other item announces a
    // change because it is no longer affordable.
    EXPECT_FALSE(starlight.Upgrade() || other.CanAfford() || other.Upgrade());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(starlight.SpriteIndex(), PrestigeItem::SPRITE_COUNT - 1);
    EXPECT_EQ(Stored<Resources>().Permacoin(), 4);

    RunFrames(2);
    // The upgrade doubles the reward before its fraction is cut off, hence 335 and not 2 * 167 =
    // 334.
    EXPECT_EQ(Agent->ResetReward().ToInt(), 335);
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game
