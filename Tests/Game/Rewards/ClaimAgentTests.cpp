/*
 * Buys, claims and reclaims through the agents for bundles, the season pass and achievements, and
 * checks that a reward is paid once, when it is due, or not at all. Claims lets a test write its
 * own table of game data with short marks for rewards, which must be defined before Start().
 * Payment is measured in gold tokens, mostly in amounts such as 1, 2 and 4, so that a total shows
 * which rewards were paid.
 */
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/Game/Agents/SeasonpassAgent.h"
#include "Scripts/Game/Manager/GameManager/AchievementUpdater.h"
#include "Scripts/Game/Manager/GameManager/BundleUpdater.h"
#include "Tests/Common/EconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::ElementsAre;

class Claims : public EconomyTest {
protected:
    /// In the table, $1 to $9 stand for that many gold tokens, and $! for a reward that cannot be granted.
    void DefineWithRewards(std::string_view table, std::string json) {
        // Replaces two characters at a time until no mark is left. The inserted text contains no
        // "$", so the loop ends, and the amount is a single digit.
        for (std::size_t at; (at = json.find('$')) != std::string::npos;) {
            json.replace(at, 2,
                         json[at + 1] == '!'
                             ? R"({"m_Type": "TimeSkip", "m_TimeSkipLength": "M15"})"
                             : fmt::format(R"({{"m_Type": "Token", "m_TokenType": "GoldLootbox", "m_Token": {}}})",
                                           json[at + 1]));
        }
        Define(table, json);
    }

    static int Tokens() { return GameState::LoginBonus().GoldToken(); }
};

TEST_F(Claims, ABundleIsBoughtOnceAndPaysEachDayTheStepThatIsDue) {
    DefineWithRewards("Bundles", R"({"m_Bundles": [{"m_Id": 0, "m_BundleTimeout": 2, "m_Rewards": [$1],
        "m_RewardsDelayed": [{"m_DelayDate": 1, "m_Rewards": [$2]}, {"m_DelayDate": 3, "m_Rewards": [$4]}]}]})");
    Start();
    // The offer is 21:56:56 old, which leaves 02:03:04 of its 24 hours.
    GameState::Bundles().Add(std::make_shared<Bundle>(0, Time::Now() - 21h - 56min - 56s));
    const BundleAgent agent;
    const auto stale = BundleAgent().CurrentBundle();
    EXPECT_EQ(stale->RemainingTime(), "02:03:04");
    EXPECT_TRUE(agent.CurrentBundle()->Buy());
    // This view was fetched before the purchase and still shows the bundle as on offer. Buying has
    // to check the current state, or the bundle would be paid out twice.
    EXPECT_FALSE(stale->Buy());
    EXPECT_EQ(agent.CurrentBundle(), nullptr);

    const auto owned = agent.OwnedBundles().at(0);
    // The waits add up. After 22 hours just the immediate token is there; at 23 hours the first
    // step makes it 1 + 2 = 3. At 69 hours nothing more is due, at 70 the last step gives 3 + 4 =
    // 7, and after that the total stays.
    const std::pair<Engine::TimeSpan, int> days[] = {{22h, 1}, {1h, 3}, {46h, 3}, {1h, 7}, {200h, 7}};
    for (const auto& [wait, tokens] : days) {
        Engine::Clock::Skip(wait);
        owned->Reclaim();
        // The repeated call finds nothing new and must leave the total alone.
        owned->Reclaim();
        EXPECT_EQ(Tokens(), tokens);
    }
    EXPECT_EQ(GameState::Stats().TotalBundles(), 1);
}

TEST_F(Claims, OneBundleIsOfferedAtATimeAndAFailedGrantChangesNothing) {
    // Bundle 0 can never meet its condition, so it is not offered in turn, yet it is still found
    // as the advert removal. Bundle 1 pairs a token with a reward that cannot be granted.
    DefineWithRewards("Bundles",
                      R"({"m_Bundles": [{"m_Id": 0, "m_Conditions": [{"m_Type": "Never"}], "m_IsAdvertRemoval": true},
        {"m_Id": 1, "m_BundleTimeout": 1, "m_Rewards": [$1, $!]}, {"m_Id": 2, "m_BundleTimeout": 1}]})");
    Start();
    Engine::Object::Create("Updater").Add<BundleUpdater>();
    RunFrames(3, 20);
    const BundleAgent agent;
    EXPECT_EQ(agent.AdsBundleData().Id(), 0);
    EXPECT_EQ(GameState::Bundles().Count(), 2);
    EXPECT_FALSE(agent.CurrentBundle()->Buy());
    // The token comes first in the list, but it must not be paid when the reward after it fails.
    // The bundle also remains on offer.
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(agent.CurrentBundleData().Id(), 1);

    // Bundle 1 is offered for one day; once that is over, bundle 2 takes its place.
    Engine::Clock::Skip(24h);
    RunFrames(2, 20);
    EXPECT_EQ(agent.CurrentBundleData().Id(), 2);
}

TEST_F(Claims, OnlyTheFirstPackIsDoubledAndExperienceSaturates) {
    Define("VIP", R"({"m_Levels": [{"m_Modifiers": [{"m_Type": "ShopPrice", "m_FloatValue": 10}]}]})");
    // The experience starts 1647 below the largest int. The two purchases would carry it past
    // that, and it must stop there instead of wrapping round to a negative number.
    Start({{"VIP", R"({"m_Level": 1, "m_TotalXp": 2147482000})"}});
    const auto pack = BundleAgent().CurrencyItems().at(2);
    pack->Buy();
    // One pack brings 1078 here, and the first purchase doubles it to 2156.
    EXPECT_EQ(GameState::Resources().Currency(), 2156);
    pack->Buy();
    EXPECT_EQ(GameState::Resources().Currency(), 2156 + 1078);
    EXPECT_EQ(GameState::VIP().TotalXp(), std::numeric_limits<int>::max());
}

TEST_F(Claims, AStepOfThePassOpensWithItsCreatureAndPaysOnce) {
    DefineWithRewards(
        "Events",
        R"({"m_Events": [{"m_Key": "Halloween", "m_SeasonPass": [{"m_Rewards": [$1]}, {"m_Rewards": [$2]}]}]})");
    Start();
    GameState::Event().ResetSeasonPass(1);
    GameStateCreatures::SeedEventCreatures(EventName::Halloween);
    const SeasonpassAgent agent(EventName::Halloween);
    const auto step = agent.SeasonPassEntries().at(1);
    // The creature for this step has not been reached, so the claim is refused and leaves no
    // trace: it succeeds later.
    EXPECT_FALSE(step->Claim());

    GameStateCreatures::Evolve(EventName::Halloween);
    RunFrames();
    // A braced list is evaluated from left to right, so the first claim is the one that pays and
    // the second is refused.
    EXPECT_THAT((std::array{step->Claim(), step->Claim()}), ElementsAre(true, false));
    EXPECT_EQ(Tokens(), 2);
    EXPECT_THAT(Stored<EventState>().SeasonPass(), ElementsAre(false, true));
}

TEST_F(Claims, AChainOfAchievementsShowsOneLinkAtATime) {
    const auto skips = [](int count) {
        return fmt::format(
            R"("m_Conditions": [{{"m_Type": "Stats_TotalTimeSkips", "m_Operator": "GreaterThanOrEqual", "m_Value": {}}}])",
            count);
    };
    // The third achievement names a parent that does not exist and is shown all the same. The
    // reward marks pass through fmt untouched and are replaced afterwards.
    DefineWithRewards("Achievements", fmt::format(R"({{"m_Achievements": [{{"m_Id": 1, {}, "m_Rewards": [$1]}},
        {{"m_Id": 2, "m_ParentId": "1", {}}}, {{"m_Id": 3, "m_ParentId": "9", "m_Rewards": [$2, $!, $4]}}]}})",
                                                  skips(1), skips(4)));
    Start();
    AchievementAgent& agent = Engine::Object::Create("Updater").Add<AchievementUpdater>().Agent();
    const auto shown = [&] {
        RunFrames(2);
        std::vector<int> orders;
        // Hidden entries become 0. For achievement 1 the order falls from 10001 while locked to
        // 1001 when it can be claimed and to 1 once claimed, so claimable and claimed entries come
        // before it.
        for (const auto& entry : agent.Achievements()) orders.push_back(entry->IsHidden() ? 0 : entry->Order());
        return orders;
    };
    EXPECT_THAT(shown(), ElementsAre(10001, 0, 1003));
    EXPECT_TRUE(GameState::Unlocks().IsAchievementDirty());

    GameState::Stats().SetTotalTimeSkips(1);
    EXPECT_THAT(shown(), ElementsAre(1001, 0, 1003));
    // One of the four claims pays: 1 is claimed twice, 2 has not met its condition, and 3 contains
    // a reward that cannot be granted and so keeps its order of 1003.
    for (const int id : {1, 1, 2, 3}) agent.Claim(id, ORM::GameMode::Default);
    EXPECT_THAT(shown(), ElementsAre(1, 2750, 1003));
    EXPECT_EQ(Tokens(), 1);

    GameState::Stats().SetTotalTimeSkips(4);
    RunFrames();
    agent.Claim(2, ORM::GameMode::Default);
    // Once the second link is claimed it stands for the chain, and the first one is hidden.
    EXPECT_THAT(shown(), ElementsAre(0, 2, 1003));
}

TEST_F(Claims, AnAchievementFindsItsRecordByIdThroughEveryChangeOfTheList) {
    const auto skips = [](int id, int count) {
        return fmt::format(R"({{"m_Id": {}, "m_Conditions": [{{"m_Type": "Stats_TotalTimeSkips",
            "m_Operator": "GreaterThanOrEqual", "m_Value": {}}}]}})",
                           id, count);
    };
    Define("Achievements", fmt::format(R"({{"m_Achievements": [{}, {}, {}]}})", skips(1, 1), skips(2, 9), skips(3, 2)));
    Start({{"Achievements", R"({"List": [{"m_Id": 2}]})"}});
    AchievementAgent& agent = Engine::Object::Create("Updater").Add<AchievementUpdater>().Agent();
    RunFrames(2);
    const auto records = [] { return GameState::Achievements().Items(); };
    // No condition is met yet, so the loaded record is still the only one.
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(agent.FindSaved(2), records()[0]);
    EXPECT_EQ(agent.FindSaved(1), nullptr);

    // A load replaces the records silently, and may bring one id twice: the first one counts.
    const auto first = std::make_shared<Achievement>(1), second = std::make_shared<Achievement>(1);
    // The list changes without notice, so an agent that remembered positions or pointers from
    // before would now find the wrong record or none.
    GameState::Achievements().Replace({records()[0], first, second}, true);
    GameState::Stats().SetTotalTimeSkips(2);
    RunFrames(2);
    EXPECT_EQ(agent.FindSaved(1), first);
    EXPECT_TRUE(agent.AchievementEntries().at(1)->IsUnlocked());
    // Two time skips fulfil achievements 1 and 3. The first already has its records, so one is
    // added for the third: 3 + 1 = 4.
    ASSERT_EQ(records().size(), 4) << "the loaded record is not added again, and the third is reached";
    EXPECT_EQ(agent.FindSaved(3), records()[3]);

    GameState::Achievements().Remove(first, true);
    // With the first of the two gone, again silently, the lookup must move on to the duplicate
    // instead of returning the removed record.
    EXPECT_EQ(agent.FindSaved(1), second);
    EXPECT_EQ(agent.FindSaved(4), nullptr);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
