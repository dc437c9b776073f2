/*
 * Exercises the agents that sell or give away boosts, time skips, login chests, VIP levels and
 * random stars. A test defines its tables, opens a save through the fixture, builds an agent and
 * drives it by direct calls, by long frames or by clock jumps. Results are read back from the
 * shared GameState, so gems, tokens and counters show what a call really took. Tables have to be
 * defined before Open starts the game. Running frames and skipping the clock are different things
 * here: a skip moves the time without letting an agent update.
 */
#include "Engine/Runtime.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/BoostAgent.h"
#include "Scripts/Game/Agents/LoginRewardAgent.h"
#include "Scripts/Game/Agents/RandomClickableAgent.h"
#include "Scripts/Game/Agents/SmallTimeSkipAgent.h"
#include "Scripts/Game/Agents/TimeSkipAgent.h"
#include "Scripts/Game/Agents/VIPAgent.h"
#include "Scripts/Game/Helpers/Loot.h"
#include "Tests/Common/EconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class Offers : public EconomyTest {
protected:
    Offers() {
        // The amounts are chosen so that the balances given to Open run out partway through a
        // series of purchases.
        Define(
            "Prices",
            R"({"m_CurrenyPrices": [{"m_Key": "BoostAddTime", "m_Value": 20}, {"m_Key": "TimeSkip_H3", "m_Value": 40},
            {"m_Key": "DailyReward_Silver", "m_Value": 10}, {"m_Key": "DailyReward_Gold", "m_Value": 30}]})");
        // The Xp of a level is what it needs on top of the levels before it: level 1 takes 100,
        // level 2 another 200, level 3 another 300, so 600 in total reach level 3.
        Define("VIP", R"({"m_Levels": [
            {"m_Xp": 100, "m_Modifiers": [{"m_Type": "IsBronceChestFree", "m_BoolValue": true},
                {"m_Type": "IsSmallBoostFree", "m_BoolValue": true}]},
            {"m_Xp": 200, "m_Modifiers": [{"m_Type": "RandomClickableRate", "m_FloatValue": 1}]}, {"m_Xp": 300}]})");
    }

    // Doubled braces are literal ones to fmt, so 45 gems become {"m_Currency":45}. UnlockProgress
    // has to follow Start because it works on the state that Start sets up.
    static void Open(int gems, int vipLevel = 0) {
        Start({{"Resources", fmt::format(R"({{"m_Currency":{}}})", gems)},
               {"VIP", fmt::format(R"({{"m_Level":{}}})", vipLevel)}});
        GameState::Unlocks().UnlockProgress();
    }

    static int Gems() { return GameState::Resources().Currency(); }

    /// The app is put away and brought back; no frame runs meanwhile.
    static void Away(Engine::TimeSpan span) {
        Engine::Runtime::SetPaused(true);
        // The skip must fall between the two pause calls, or the agents would meet it as a leap of
        // the clock in a running game and not as time spent away.
        Engine::Clock::Skip(span);
        Engine::Runtime::SetPaused(false);
    }
};

TEST_F(Offers, BoostsStartFromNowAddUpAndAreEachPaidFor) {
    Open(45, 1);
    // The old boost ended a day ago. Adding two hours to that stored end would leave it in the
    // past, so the expected 2h prove that counting starts from now.
    GameState::Boosts().SetBoosterEndTime(Time::Now() - 24h);
    BoostAgent agent;
    agent.WatchAd({});
    EXPECT_EQ(agent.BoostsTimeLeft(), 2h);

    // A braced list is evaluated from left to right, so these are three purchases in order. At 20
    // gems each, 45 gems pay for two and leave 5. Both add four hours to the two from the ad,
    // which makes 10h, and the ad counts as a boost but not as a paid one.
    EXPECT_THAT((std::array{agent.Buy(), agent.Buy(), agent.Buy()}), ElementsAre(true, true, false));
    EXPECT_EQ(agent.BoostsTimeLeft(), 10h);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(GameState::Stats().TotalBoosts(), 3);
    EXPECT_EQ(GameState::Stats().TotalPayedBoosts(), 2);
}

TEST_F(Offers, ABoostWithoutAPriceIsNotSold) {
    // This replaces the fixture's prices and therefore has to come before Open.
    Define("Prices", "{}");
    Open(45);
    EXPECT_FALSE(BoostAgent().Buy());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to initialize BoostAgent: ")));
}

TEST_F(Offers, TimeSkipsTakeTokensThenGemsEvenWithinOneFrame) {
    Open(50);
    const TimeSkipAgent agent;
    int bought = 0;
    // No frame runs between the taps, so each one must see what the last one spent. One purchase
    // at 40 takes the gems from 50 to 10, which means that the other three of the four were paid
    // with tokens.
    for (int tap = 0; tap < 6; ++tap) bought += agent.GetEntryByType(TimeSkipLength::H3)->Buy();
    EXPECT_EQ(bought, 4);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(GameState::Stats().TotalTimeSkips(), 4);
    // The first agent keeps calling the offer new although skips have been used since it was made;
    // an agent made afterwards does not.
    EXPECT_TRUE(agent.IsNew());
    EXPECT_FALSE(TimeSkipAgent().IsNew());
}

TEST_F(Offers, TheSmallSkipRechargesAQuarterHourAfterEachUse) {
    Open(0);
    SmallTimeSkipAgent agent;
    // Each frame lasts a minute. The use at minute 14 is refused and not counted, the skip is
    // ready at 15, and the use at 22 counts. The next round then needs a full quarter hour from
    // that use, not from the recharge at 15.
    for (const int uses : {1, 2}) {
        RunFrames(14, 60);
        agent.Use();
        EXPECT_FALSE(agent.IsAvailable());
        RunFrames(1, 60);
        EXPECT_TRUE(agent.IsAvailable());
        RunFrames(7, 60);
        agent.Use();
        EXPECT_EQ(GameState::Stats().TotalTimeSkips(), uses);
    }
}

TEST_F(Offers, AQuarterHourThatEndsInAPauseRechargesNothingAndTheNextOneDoes) {
    Open(0);
    SmallTimeSkipAgent agent;
    int recharges = 0;
    agent.OnRecharge.Subscribe({this, [&] { ++recharges; }});
    RunFrames(14, 60);
    // Fourteen minutes plus two away pass the mark at 15 during the pause, and that recharge is
    // dropped, not made up on return. The next mark stays at 30 minutes: 16 and 13 make 29, and
    // one more minute reaches it.
    Away(2min);
    RunFrames(2);
    EXPECT_FALSE(agent.IsAvailable()) << "the quarter hour ended while away";
    RunFrames(13, 60);
    EXPECT_FALSE(agent.IsAvailable());
    RunFrames(1, 60);
    EXPECT_TRUE(agent.IsAvailable()) << "half an hour after it was made";
    EXPECT_EQ(recharges, 1);
}

TEST_F(Offers, ChestsComeInTurnAndOpenOnceADay) {
    Define("Lootboxes", R"({"m_Lootboxes": [{"m_Type": "Bronze", "m_Rewards": [{"m_Type": "Text"}]},
        {"m_Type": "Silver", "m_Rewards": [{"m_Type": "Text"}]}, {"m_Type": "Gold", "m_Rewards": [{"m_Type": "Text"}]}]})");
    Open(35, 1);
    GameState::LoginBonus().SetBronzeToken(2);
    std::vector<std::string> outcomes;
    LoginRewardAgent agent(
        {}, {},
        {this, [&](const LootEventArgs& opened) { outcomes.push_back(Engine::NameOf(opened.LootboxData.Type())); }},
        {this, [&] { outcomes.emplace_back("failed"); }});
    // The first tap takes one of the two bronze tokens, the second pays 10 gems for silver, and
    // the third fails because gold costs 30 and only 25 are left.
    for (int tap = 0; tap < 3; ++tap) agent.Claim();
    EXPECT_EQ(Gems(), 25);
    EXPECT_EQ(GameState::LoginBonus().BronzeToken(), 1);

    // The player has not been shown that it is free now.
    GameState::LoginBonus().SetGoldToken(1);
    // The first tap fails since the offer last shown still had a price, the second opens gold with
    // the token, and the third finds no chest left for today. The gems stay at 25 throughout.
    for (int tap = 0; tap < 3; ++tap) agent.Claim();
    EXPECT_THAT(outcomes, ElementsAre("Bronze", "Silver", "failed", "failed", "Gold", "failed"));
    EXPECT_EQ(Gems(), 25);

    int shownGems = Gems();
    ResourceManager::OnCurrencyChange.Subscribe({this, [&] { shownGems = Gems(); }});
    Balances().AddCurrency(10);
    EXPECT_EQ(shownGems, 35) << "winning back exactly the price is a change too";

    // Exactly 24 hours after opening, the cooldown is over but nothing is offered yet; the offer
    // needs the clock to be past that moment, here by a second.
    Engine::Clock::Skip(24h);
    EXPECT_EQ(agent.GetActiveLoginBonus(), LootboxType::None);
    EXPECT_FALSE(agent.IsChestOnCooldown(LootboxType::Bronze));
    Engine::Clock::Skip(1s);
    EXPECT_EQ(agent.GetActiveLoginBonus(), LootboxType::Bronze);

    // Silver and gold have also cooled down by now, so it is the closed shop that keeps them from
    // being offered. What remains is the bronze chest, next due a day from now.
    GameState::LoginBonus().SetLastOpenedBronze(Time::Now());
    GameState::Unlocks().SetIsShopUnlocked(false);
    EXPECT_EQ(agent.GetActiveLoginBonus(), LootboxType::None);
    EXPECT_EQ(agent.NextLoginBonusTime(), Time::Now() + 24h);
}

TEST_F(Offers, AChestOnOfferIsOutOfDateOnceItsCooldownHasRunOutAndNoClockSetBackTakesItAway) {
    Define("Lootboxes", R"({"m_Lootboxes": [{"m_Type": "Bronze", "m_Rewards": [{"m_Type": "Text"}]}]})");
    Open(0);
    GameState::Unlocks().SetIsShopUnlocked(false);
    const Engine::DateTime opened = Time::Now();
    GameState::LoginBonus().SetLastOpenedBronze(opened);
    LoginRewardAgent agent;
    RunFrames();
    ASSERT_TRUE(agent.IsInitialized());
    ASSERT_FALSE(agent.IsReady());

    const std::pair<Engine::TimeSpan, bool> sinceOpened[] = {{23h, false}, {24h, false}, {24h + 1s, true}};
    for (const auto& [since, isOutOfDate] : sinceOpened) {
        // The skip is the difference to the present, so each row is measured from the opening
        // itself, whatever time the frames before it took.
        Engine::Clock::Skip(opened + since - Time::Now());
        EXPECT_EQ(agent.IsOutOfDate(), isOutOfDate) << Engine::TotalHours(since) << " hours after";
    }
    agent.Update(true);
    EXPECT_TRUE(agent.IsReady());
    EXPECT_FALSE(agent.IsOutOfDate());

    // The steps add up: after the second one the device's clock is 50 hours back and stands before
    // the chest was opened. An offer already made has to survive that.
    for (const Engine::TimeSpan back : {-2h, -48h}) {
        Engine::Clock::Skip(back);
        agent.Update(true);
        EXPECT_FALSE(agent.IsOutOfDate()) << "the game's clock has not gone back";
        EXPECT_TRUE(agent.IsReady());
    }
}

TEST_F(Offers, AnEmptyChestTakesNoToken) {
    Define("Lootboxes", "{}");
    Open(0);
    GameState::LoginBonus().SetBronzeToken(1);
    int failures = 0;
    // The failure callback is the fourth argument. With no chests defined there is nothing to hand
    // out, so the token must not be spent before the rewards are known.
    LoginRewardAgent({}, {}, {}, {this, [&] { ++failures; }}).Claim();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(GameState::LoginBonus().BronzeToken(), 1);
}

TEST_F(Offers, LootFollowsItsChances) {
    constexpr int DRAWS = 100'000;
    // A tie is a roll that equals the chance. If ties win, a chance of 0 still comes up once in a
    // hundred draws; if they lose, it never does. Chances above 100 give sure copies plus a roll
    // for the rest: 250 is two copies and an even chance of a third, 2.5 on average.
    const std::tuple<float, Loot::Tie, double> cases[] = {{0, Loot::Tie::Wins, 0.01},
                                                          {0, Loot::Tie::Loses, 0},
                                                          {100, Loot::Tie::Wins, 1},
                                                          {150, Loot::Tie::Wins, 2.51},
                                                          {250, Loot::Tie::Loses, 2.5}};
    const auto token = [](int count, float chance) { return Reward(TokenType::GoldLootbox, count, chance); };
    for (const auto& [chance, tie, copies] : cases) {
        double drawn = 0;
        for (int i = 0; i < DRAWS; ++i) {
            // The first reward has a chance of 100 and is always drawn, so taking one off the size
            // leaves the copies of the second and cannot underflow.
            drawn += static_cast<double>(Loot::Draw(std::array{token(1, 100), token(2, chance)}, tie).size() - 1);
        }
        // Over 100,000 draws, an even chance strays by about 0.0016 as one standard deviation, so
        // the tolerance is roughly three of them.
        EXPECT_NEAR(drawn / DRAWS, copies, 0.005) << chance;
    }
    // When no chance can win, the first reward listed is still handed out, so a draw does not come
    // back empty.
    EXPECT_EQ(Loot::Draw(std::array{token(1, 0), token(2, 0)}, Loot::Tie::Loses).at(0).Token(), 1);
}

TEST_F(Offers, TheStarFollowsANewRateAtOnceAndRestsInThePrestigeView) {
    Open(0);
    int stars = 0;
    const RandomClickableAgent agent({}, {}, {this, [&] { ++stars; }});
    // The level is raised after the agent was made, and the few short frames let it pick up the
    // new rate before whole minutes are counted.
    GameState::VIP().SetLevel(2);
    RunFrames(3);
    RunFrames(5, 60);
    EXPECT_EQ(stars, 5);

    GameManager::Instance()->SetGameMode(ORM::GameMode::Prestige);
    RunFrames(5, 60);
    EXPECT_EQ(stars, 5);
}

TEST_F(Offers, NoStarIsRolledForTheMinutesSpentAway) {
    Open(0);
    int stars = 0;
    const RandomClickableAgent agent({}, {}, {this, [&] { ++stars; }});
    GameState::VIP().SetLevel(2);
    RunFrames(3);
    RunFrames(2, 60);
    ASSERT_EQ(stars, 2) << "a roll at this rate is certain";

    // Two whole minutes end during the pause and are not rolled for afterwards, but the remaining
    // 30 seconds count. With 29.5 more the third minute is still open at 179.5 seconds; one more
    // second completes it.
    Away(150s);
    RunFrames();
    EXPECT_EQ(stars, 2) << "the two minutes that ended while away";
    RunSeconds(29.5);
    EXPECT_EQ(stars, 2);
    RunSeconds(1);
    EXPECT_EQ(stars, 3) << "the third minute since the last roll";
    EXPECT_EQ(agent.TimeSinceLastSpawn(), 0);
}

TEST_F(Offers, ExperienceRaisesTheLevelAndNeverLowersIt) {
    Open(0);
    // With 350 Xp, the first two levels use up 300 and 50 remain towards the 300 of level 3. A
    // saved level above what the Xp would give is kept, and beyond the last level the last row's
    // figures stay in place.
    const struct {
        int savedLevel, xp, level, nextXp, progress;
    } cases[] = {{0, 99, 0, 100, 99},   {0, 100, 1, 200, 0},  {1, 350, 2, 300, 50},
                 {0, 600, 3, 300, 300}, {3, 350, 3, 300, 50}, {99, 600, 99, 300, 300}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        GameState::VIP().SetLevel(row.savedLevel);
        GameState::VIP().SetTotalXp(row.xp);
        int levelUps = 0;
        const VIPAgent agent({}, {}, {this, [&] { ++levelUps; }});
        RunFrames(2);
        EXPECT_EQ(GameState::VIP().Level(), row.level);
        // Rising several levels at once, as from 0 to 3, is announced a single time.
        EXPECT_EQ(levelUps, row.level > row.savedLevel ? 1 : 0);
        EXPECT_EQ(agent.NextLevelXp(), row.nextXp);
        EXPECT_EQ(agent.NextLevelXPProgress(), row.progress);
        // Modifiers belong to one level and are not carried on: the free bronze chest is ahead at
        // level 0, current at level 1, and gone from both at level 2.
        EXPECT_EQ(agent.Next(ORM::ModifierType::IsBronceChestFree).BoolValue(), row.level == 0);
        EXPECT_EQ(agent.Current(ORM::ModifierType::IsBronceChestFree).BoolValue(), row.level == 1);
    }
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
