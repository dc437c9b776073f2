/*
 * Loads the tables that the game ships with and checks what the rules rely on: numbering, rising
 * costs and sizes, limits on price reductions and rewards that can be claimed. The fixture starts
 * a new game on the real tables, and each test reads them through the definition store. A failure
 * therefore usually calls for a look at the data, though some checks tie a table to a constant or
 * an enumeration in the code. Conditions are evaluated against the new game, in which none of the
 * goals has been reached.
 */
#include "Scripts/Core/Definitions/AchievementDefinition.h"
#include "Scripts/Core/Definitions/BundleDefinition.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Core/Definitions/LootboxDefinition.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Definitions/UpgradeDefinition.h"
#include "Scripts/Core/Definitions/VIPDefinition.h"
#include "Scripts/Game/CoreElements/PlayerController.h"
#include "Scripts/ORM/ModifierTypeExtensions.h"
#include "Tests/Common/EconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

namespace {

using namespace Core;
using Numbers::HugeNumber;
using ORM::ModifierType;

/// What the rules take on trust from the tables that ship with the game.
struct Content : EconomyTest {
    Content() { Start(); }

    template <class T>
    static const T& Table() {
        return *DefinitionStore::Instance()->GetDefinition<T>();
    }

    template <class Row>
    static void ExpectLevelsInOrder(const std::vector<Row>& rows) {
        // The row at index n must carry level n, so a gap, a duplicate or a swapped pair fails at
        // the first wrong row.
        for (int level = 0; const Row& row : rows) EXPECT_EQ(row.Level(), level++);
    }

    /// Every modifier of which a player can have one of each type at a time, at its strongest.
    static std::vector<Modifier> StrongestModifiers() {
        // Takes a copy, so that the additions below do not end up in the table. Only the last VIP
        // level counts, as a player has one level at a time, whereas the bundles can be owned
        // together.
        std::vector<Modifier> all = Table<VIPDefinition>().Levels().back().Modifiers();
        for (const UpgradeData& upgrade : Table<UpgradeDefinition>().UpgradeData()) {
            all.push_back(upgrade.GetModifier(LastLevel(upgrade.UpgradeTable())));
        }
        for (const BundleData& bundle : Table<BundleDefinition>().Bundles()) {
            std::ranges::copy(bundle.Modifiers(), std::back_inserter(all));
        }
        return all;
    }
};

TEST_F(Content, LaddersHaveNoGapsAndEveryStepIsAStepUp) {
    // The counts are fixed here, so adding or removing a creature means changing them as well.
    for (const auto& [event, count] : {std::pair(EventName::None, 56), std::pair(EventName::Halloween, 16)}) {
        const auto ladder = Table<CreatureDefinition>().GetCreaturesByEventName(event);
        ASSERT_EQ(std::ssize(ladder), count);

        // Lives outside the loop over the creatures, so the first size of a creature must also
        // exceed the last size of the one before it.
        HugeNumber size;
        for (int step = 0; const CreatureData& creature : ladder) {
            SCOPED_TRACE(creature.Id());
            EXPECT_EQ(creature.Id(), ToEventCreatureId(event, step));
            ASSERT_EQ(creature.SizeTable().size(), 4u);
            ASSERT_EQ(creature.SpeedTable().size(), 4u);
            ExpectLevelsInOrder(creature.SizeTable());
            ExpectLevelsInOrder(creature.SpeedTable());
            ExpectLevelsInOrder(creature.FoodTable());

            // The exchange stores the new size and returns the previous one, which makes this a
            // strict comparison of neighbours. Equal sizes fail.
            for (const auto& row : creature.SizeTable()) EXPECT_LT(std::exchange(size, row.Size()), row.Size());
            // Counting from 0, the twelfth creature and those after it must start at a size of at
            // least ten to the thirteenth.
            if (event == EventName::None && step >= 11) {
                EXPECT_GE(creature.SizeTable()[0].Size().Amount().Exponent(), 13);
            }
            // The first two creatures of a ladder are exempt: their food may cost nothing at level
            // 0.
            if (step > 1) EXPECT_GT(creature.FoodTable()[0].UpgradeCost(), 0);

            // Level 0 is skipped because it has no level below it to be compared with.
            for (const auto& row : creature.FoodTable() | std::views::drop(1)) {
                // The check works both ways: the speed is above 1 at levels 1 to 10 and must not
                // be above 1 from level 11 on.
                EXPECT_EQ(row.AutoSpeed() > 1, row.Level() <= 10);
                EXPECT_GT(row.UpgradeCost(), 0);
                // Food may stay the same from one level to the next, but it must not fall.
                EXPECT_GE(row.Food(), creature.GetFoodByLevel(row.Level() - 1).Food());
            }
            ++step;
        }
    }
}

TEST_F(Content, TheVastAndSlowCreatureIsTheLastOfTheMainGame) {
    // The controller knows this creature by a constant, which has to move along when the ladder
    // grows.
    EXPECT_EQ(Table<CreatureDefinition>().GetCreaturesByEventName(EventName::None).back().Id(),
              PlayerController::CREATURE_MAX_ID);
}

TEST_F(Content, UpgradesStartNeutralAndImproveWithEveryLevel) {
    EXPECT_FALSE(Table<UpgradeDefinition>().UpgradeCosts().empty());
    for (const UpgradeData& upgrade : Table<UpgradeDefinition>().UpgradeData()) {
        SCOPED_TRACE(upgrade.Id());
        const auto& rows = upgrade.UpgradeTable();
        ASSERT_GE(rows.size(), 5u);
        ExpectLevelsInOrder(rows);
        // At level 0 an upgrade must leave a value alone: 7 stays 7.
        EXPECT_EQ(upgrade.GetModifier(0).ModifyValue(7), 7);

        for (std::size_t level = 1; level < rows.size(); ++level) {
            // For this type the value falls from level 2 on, where a smaller number is the better
            // one. Level 1 is left out, as it replaces the neutral value of level 0 and must not
            // be below it.
            const bool isRarity = upgrade.ModifierType() == ModifierType::RandomClickableRate && level > 1;
            // Other types must not fall, though two levels may share a value; the cost below has
            // to rise strictly.
            EXPECT_EQ(rows[level].FloatValue() < rows[level - 1].FloatValue(), isRarity);
            EXPECT_FLOAT_EQ(rows[level].HugeNumberValue().ToFloat(), rows[level].FloatValue());
            EXPECT_GT(rows[level].Cost(), rows[level - 1].Cost());
        }
    }
}

TEST_F(Content, ModifiersFillBothValuesAndNothingBecomesFree) {
    std::map<ModifierType, float> sums;
    for (const Modifier& modifier : StrongestModifiers()) {
        // A modifier carries its value twice, as a float and as a huge number. Were the two to
        // differ, the effect would depend on which one a rule reads.
        EXPECT_FLOAT_EQ(modifier.HugeNumberValue().ToFloat(), modifier.FloatValue());
        sums[modifier.Type()] += modifier.FloatValue();
    }
    // Reductions of one type add up, so 40 and 60 would already take the whole price. The sum must
    // stay below 100 even for a player who owns everything.
    EXPECT_LT(sums[ModifierType::UpgradeCostPrice], 100);
    EXPECT_LT(sums[ModifierType::ResetBuyPrice], 100);

    for (const auto key : Engine::EnumValues<PriceCurrencyName>()) {
        // The comparison goes by the order of the enumeration, so a new key is covered only if it
        // stands at or after this one.
        if (key >= PriceCurrencyName::TimeSkip_H3) EXPECT_GT(Table<PriceDefinition>().GetPrice(key), 0);
    }
}

TEST_F(Content, EveryRewardCanBeClaimed) {
    // Collects the lists first so that chests, achievements, the season pass and bundles all pass
    // through the same claim below.
    std::vector<std::vector<Reward>> lists;
    for (const auto type :
         {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold, LootboxType::RandomClickable}) {
        lists.push_back(Table<LootboxDefinition>()[type].Rewards());
    }
    for (const auto& achievement : Table<AchievementDefinition>().Achievements()) {
        lists.push_back(achievement.Rewards());
    }
    for (const auto& step : Table<EventDefinition>()[EventName::Halloween].SeasonPass()) {
        lists.push_back(step.Rewards());
    }
    for (const BundleData& bundle : Table<BundleDefinition>().Bundles()) {
        // The bundle that removes adverts may have no rewards of its own, and an empty list would
        // fail below. Its delayed rewards are checked like those of the others.
        if (!bundle.IsAdvertRemoval()) lists.push_back(bundle.Rewards());
        for (const auto& day : bundle.RewardsDelayed()) lists.push_back(day.Rewards());
    }

    for (const auto& list : lists) {
        EXPECT_FALSE(list.empty());
        // Rewards are collapsed against the current balances before they are claimed, so the claim
        // sees what a player would be given and not the raw entry of the table.
        for (const Reward& reward : RewardExtensions::Collapse(list, &Balances(), {})) {
            EXPECT_TRUE(reward.Claim({})) << reward.ToString();
        }
    }
}

TEST_F(Content, NoChestCarriesTheMainGamesEnergyIntoAnEvent) {
    for (const auto type : {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold}) {
        // The icon tells the kind of reward here: [e] marks energy.
        for (const Reward& reward : Table<LootboxDefinition>()[type].Rewards()) EXPECT_NE(reward.Icon(), "[e]");
    }
}

TEST_F(Content, BundlesAndAchievementsAreNumberedInOrderAndNoneIsGivenAway) {
    const auto& bundles = Table<BundleDefinition>().Bundles();
    EXPECT_EQ(std::ranges::count_if(bundles, &BundleData::IsAdvertRemoval), 1);
    for (int id = 0; const BundleData& bundle : bundles) {
        EXPECT_EQ(bundle.Id(), id++);
        // Holds in both directions: a bundle without a timeout must be one of these two kinds, and
        // these two kinds must have none.
        EXPECT_EQ(bundle.Timeout() == 0, bundle.IsAdvertRemoval() || bundle.IsEventRelated());
        // A condition that holds in a new game would put the bundle on offer from the start.
        EXPECT_FALSE(ConditionExtensions::Evaluate(bundle.Conditions())) << "bundle " << bundle.Id();
    }

    const auto& achievements = Table<AchievementDefinition>().Achievements();
    EXPECT_GE(achievements.size(), 40u);
    // Achievements count from 1, while the bundles above count from 0.
    for (int id = 1; const AchievementData& achievement : achievements) {
        EXPECT_EQ(achievement.Id(), id++);
        // An achievement either stands alone, marked by -1, or follows the one directly before it,
        // so a chain cannot skip a number or branch.
        EXPECT_THAT(achievement.ParentId(), testing::AnyOf(-1, achievement.Id() - 1));
        // A target in the wrong operand reads as zero, which a new game has reached.
        EXPECT_FALSE(ConditionExtensions::Evaluate(achievement.Conditions())) << "achievement " << achievement.Id();
    }
}

TEST_F(Content, TheEventRecursWithinOneYearAndItsPassCanBeFinished) {
    const EventData& halloween = Table<EventDefinition>()[EventName::Halloween];
    // The start has to lie in the current year whenever the test runs, so a fixed year in the
    // table would fail once that year is over.
    EXPECT_EQ(halloween.StartTime().Year(), Engine::Clock::UtcNow().Year());
    EXPECT_LT(halloween.StartTime(), halloween.EndTime());
    // Steps count from 0, so a pass of n steps needs a creature with index n. The 16 creatures of
    // the event end at index 15, which allows a pass of at most 15 steps.
    EXPECT_TRUE(Table<CreatureDefinition>().Find(
        ToEventCreatureId(EventName::Halloween, static_cast<int>(halloween.SeasonPass().size()))));
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game
