/*
 * Pins down the small value types and helpers of the game: countdown texts, sort flags, stored
 * dates, modifiers and weighted picks. Most tests walk a table of inputs and expected results, so
 * a new rule usually means a new row. Only the label test needs shared state, because modifiers
 * find their texts through the service locator, and it has to undo its registrations.
 */
#include "Scripts/Core/Enums/SortMode.h"
#include "Scripts/Core/Extensions/DateTimeExtensions.h"
#include "Scripts/Core/Helpers/RandomHelper.h"
#include "Scripts/Core/Structs/Modifier.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"
#include "Scripts/ORM/Store.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

using namespace std::chrono_literals;
using enum ORM::ModifierType;

TEST(Countdown, ShowsTheLargestUnitsThatMatter) {
    // Smaller units are cut off, not rounded: 59.9 s reads 59s. Hours show beside days below a
    // week, as in 167h = 6 * 24 + 23, but not at 29 days. Weeks take over at 30 days, where 30 / 7
    // gives 4, and a zero second unit is left out.
    const std::pair<Engine::TimeSpan, std::string_view> cases[] = {
        {-5s, "0s"},         {59'900ms, "59s"},  {61s, "1min"},    {1h, "1h"},
        {70min, "1h 10min"}, {72h, "3d"},        {167h, "6d 23h"}, {24h * 29 + 5h, "29d"},
        {24h * 30, "4w"},    {24h * 364, "52w"}, {24h * 400, "1y"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(ToUIString(span), text);
}

TEST(SortMode, TogglesOneKindOfFlagAndKeepsTheOther) {
    EXPECT_EQ(ToggleOrder(SortMode::NumericAscending), SortMode::NumericDescending);
    EXPECT_EQ(ToggleMethod(SortMode::AlphabeticalDescending), SortMode::NumericDescending);
    // Plain Numeric carries no direction, so there is nothing to flip and the value comes back
    // unchanged.
    EXPECT_EQ(ToggleOrder(SortMode::Numeric), SortMode::Numeric);
}

TEST(SerializableDateTime, MixesWithDatesAndRefusesToLeaveTheCalendar) {
    const auto date = Engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7);
    SerializableDateTime stored(date);
    EXPECT_EQ(stored.ToString(), "05:06:07 04.03.2026");
    EXPECT_EQ(date - (stored - 24h), 24h);
    EXPECT_LT(date, stored + 1s);
    // A default value sits at the start of the calendar, so one second less cannot be represented.
    // SetTicks, by contrast, accepts -1, and the error appears only when the value is read.
    EXPECT_THROW(SerializableDateTime() - 1s, std::exception);
    stored.SetTicks(-1);
    EXPECT_THROW(stored.Value(), std::exception);
}

TEST(Modifier, StacksAndAppliesByItsType) {
    // Multipliers combine by multiplying, so 2 and 3 turn 500 into 3000, and subtracting divides:
    // 6 by 3 leaves 2. Percentages add up: 15 + 10 - 5 lowers a cost of 500 by 20 % to 400. When
    // the types differ the left one stays as it is, so ShopPrice 10 gives 550 and the 50 is
    // ignored.
    const std::pair<Modifier, int> cases[] = {
        {Modifier(BaseMultiplier), 500},
        {Modifier(BaseMultiplier, 2) + Modifier(BaseMultiplier, 3), 3000},
        {Modifier(BaseMultiplier) + Modifier(BaseMultiplier, 3) + Modifier(BaseMultiplier), 1500},
        {Modifier(ResetMultiplier, 6) - Modifier(ResetMultiplier, 3), 1000},
        {Modifier(ShopPrice, 10) + Modifier(ResetBuyPrice, 50), 550},
        {Modifier(UpgradeCostPrice, 15) + Modifier(UpgradeCostPrice, 10) - Modifier(UpgradeCostPrice, 5), 400},
        {Modifier(IsGoldChestFree, true), 500}};
    for (const auto& [modifier, result] : cases) {
        EXPECT_EQ(modifier.ModifyValue(500).ToInt(), result) << modifier.ToString();
    }

    const Modifier flag(IsGoldChestFree, true);
    EXPECT_TRUE((Modifier(IsGoldChestFree) + flag).BoolValue());
    EXPECT_FALSE((flag - flag).BoolValue());
}

TEST(Modifier, ReadsAsThePlayerExpects) {
    // The two texts round differently: 12.5 becomes 13 % in one and stays 12.5 in the other. A
    // multiplier is shown as a factor but counted in percent, so 1.5 x is 150.
    const std::tuple<Modifier, std::string_view, std::string_view> cases[] = {
        {Modifier(ShopPrice), "0 %", "0"},
        {Modifier(ShopPrice, 12.5f), "13 %", "12.5"},
        {Modifier(ResetMultiplier, 1.5f), "1.5 x", "150"},
        {Modifier(BaseMultiplier, 1500), "1'500 x", "150'000"},
        {Modifier(RandomClickableRate), "0.0001 %", "0"},
        {Modifier(RandomClickableRate, 6000), "0.017 %", "0.017"},
        {Modifier(IsSmallBoostFree, true), "✓ ", "100"},
        {Modifier::Empty(), "-", "NaN"}};
    for (const auto& [modifier, text, percent] : cases) {
        EXPECT_EQ(modifier.ToUIString(), text);
        EXPECT_EQ(modifier.ToUIPercentString(), percent);
    }
    EXPECT_EQ(Modifier(ShopPrice).ToUIString("none"), "none");
}

// A text store whose readiness can be switched after registration, which lets one test see the
// label both before and after the texts are there.
struct LabelStore : ORM::ITextStore {
    bool IsInitialized() const override { return IsReady; }
    const std::map<ORM::ModifierType, Engine::LocalizedText>& Modifiers() const override { return Labels; }

    bool IsReady = false;
    std::map<ORM::ModifierType, Engine::LocalizedText> Labels{{BaseMultiplier, Engine::LocalizedText("Table/Key")}};
};

TEST(Modifier, GetsALabelOfItsOwnFromTheNewestStoreThatIsReady) {
    LabelStore older;
    LabelStore store;
    ORM::ServiceLocator::Register<ORM::ITextStore>(&older);
    ORM::ServiceLocator::Register<ORM::ITextStore>(&store);
    // The older store leaves after the newer one came, so removal must take out that very store
    // and not simply the latest.
    ORM::ServiceLocator::Unregister<ORM::ITextStore>(&older);
    EXPECT_TRUE(Modifier(BaseMultiplier, 2).ToFullString().IsEmpty());

    store.IsReady = true;
    const auto first = Modifier(BaseMultiplier, 2).ToFullString();
    // Both labels start from the same entry in the store. Writing the value into that entry
    // instead of a copy would let one modifier change the text of another.
    EXPECT_NE(first, Modifier(BaseMultiplier, 3).ToFullString());
    EXPECT_EQ(first, Engine::LocalizedText("Table/Key").With("value", "2x"));
    // The store is a local variable, so the locator must let go of its pointer before the test
    // returns.
    ORM::ServiceLocator::Unregister<ORM::ITextStore>(&store);
    EXPECT_EQ(ORM::Store::Text(), nullptr);
}

TEST(RandomHelper, PicksByWeight) {
    Engine::Random::Seed(1);
    std::map<char, int> picks;
    for (int i = 0; i < 4000; ++i) {
        // The weights sum to 4, so a is expected in a quarter of the 4000 draws, and the fixed
        // seed makes the counts repeatable. Weight 0 is never drawn, except that a list of nothing
        // but zeros falls back to its first entry.
        ++picks[RandomHelper::GetRandomFromWeightedList<char>({{1, 'a'}, {0, 'b'}, {3, 'c'}})];
    }
    EXPECT_NEAR(picks['a'], 1000, 100);
    EXPECT_EQ(picks['b'], 0);
    EXPECT_EQ(RandomHelper::GetRandomFromWeightedList<char>({{0, 'a'}, {0, 'b'}}), 'a');
    EXPECT_THROW(RandomHelper::GetRandomFromWeightedList<char>({}), std::out_of_range);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Core
