/*
 * Checks the tools for inspecting a running game: an editor that shows saved values as text, the
 * parser behind it, a frame rate chart and guide lines drawn over the interface. The editor tests
 * write text into a row and read the same row again, so parsing, the rules of the section and
 * formatting are covered in one pass. The parser, chart and guide tests need no loaded game.
 */
#include "Scripts/Core/Debug/DebugGameState.h"
#include "Scripts/Core/Debug/DebugText.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Debug/FpsChart.h"
#include "Scripts/Game/UI/Debug/UIDebugger.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Core::GameState;
using testing::ElementsAre;
using DebugToolsTest = EngineTest;

// Builds the list afresh on each call, so a row shows the state of that moment. An unknown name
// gives an index equal to the size, and at() then throws.
Engine::Property Row(std::string_view name) {
    const std::vector<Engine::Property> rows = Core::Debugging::DebugGameState::All();
    return rows.at(std::ranges::find(rows, name, &Engine::Property::Name) - rows.begin());
}

TEST_F(DebugToolsTest, BeforeTheLoadTheEditorReadsEmptyAndTakesNoEdit) {
    // An edit before the load is dropped without an exception, as the 0 read below shows.
    Row("Currency").Set("5");
    const std::pair<const char*, const char*> cases[] = {
        {"Currency", "0"}, {"IsSoundEnabled", "false"}, {"LanguageCode", "none"}, {"Energy", ""}, {"LastOnline", ""}};
    for (const auto& [name, text] : cases) EXPECT_EQ(Row(name).Get(), text) << name;
}

TEST_F(DebugToolsTest, EditsFollowTheSectionsOwnRules) {
    Await(GameState::Load());
    // Name, text typed and text shown. The section has the last word: -4 tokens become 0, and the
    // shop stays locked although true was typed. An empty text counts as zero energy, and a
    // fraction of a second is shown with seven digits.
    const std::array<const char*, 3> cases[] = {{"BronzeToken", "-4", "0"},
                                                {"Energy", "", "0e0"},
                                                {"Energy", "25", "2.5e1"},
                                                {"Theme", "Light", "Light"},
                                                {"IsShopUnlocked", "true", "false"},
                                                {"LastOnline", "2024-02-29 23:59:01", "2024-02-29 23:59:01"},
                                                {"TotalPlaytime", "-3.04:05:06.5", "-3.04:05:06.5000000"},
                                                {"RedeemedCodes", "GIFT, GIFT24", "GIFT, GIFT24"}};
    for (const auto& [name, typed, shown] : cases) {
        Row(name).Set(typed);
        EXPECT_EQ(Row(name).Get(), shown) << name;
    }
    EXPECT_THAT(GameState::Stats().RedeemedCodes(), ElementsAre("GIFT", "GIFT24"));

    for (const char* name : {"Currency", "Energy", "LastOnline", "TotalPlaytime"}) {
        const std::string before = Row(name).Get();
        // The text must be refused before the section is touched, so a failed edit leaves the old
        // value.
        EXPECT_ANY_THROW(Row(name).Set("soon")) << name;
        EXPECT_EQ(Row(name).Get(), before);
    }
}

TEST(DebugText, ReadsTimesAndSpansInTheirUsualShortForms) {
    using namespace std::chrono;
    using Core::Debugging::FromText;
    // A lone number means days, and two parts mean hours and minutes. A leading minus covers the
    // whole span, so -2.03:00 is minus 51 hours. The seventh decimal, 0.0000001 seconds, is the
    // smallest step a TimeSpan can hold.
    const std::pair<const char*, Engine::TimeSpan> spans[] = {{"5", days(5)},
                                                              {"1:30", 90min},
                                                              {"01:02:03", 3723s},
                                                              {"-2.03:00", -(days(2) + 3h)},
                                                              {"0:00:01.5", 1500ms},
                                                              {"12:00:00", hours(12)},
                                                              {"1.00:00:00.0000001", days(1) + Engine::TimeSpan(1)}};
    for (const auto& [text, span] : spans) EXPECT_EQ(FromText<Engine::TimeSpan>(text), span) << text;
    // Hours end at 23 and minutes at 59 without carrying over. Days go before a dot, so four parts
    // joined by colons are refused, and so is a dot or a minus with nothing after it.
    for (const char* text : {"", "24:00", "1:60", "1:2:3:4", "a", "1.", "-"}) {
        EXPECT_THROW(FromText<Engine::TimeSpan>(text), Engine::FormatError) << text;
    }

    const Engine::DateTime noon = Engine::DateTime::FromCivil(2024, 2, 29, 12);
    for (const char* text : {"2024-02-29 12:00:00", "2024-02-29 12:00"})
        EXPECT_EQ(FromText<Engine::DateTime>(text), noon);
    EXPECT_EQ(FromText<Engine::DateTime>(Core::Debugging::ToText(noon)), noon);
    // 2023 is not a leap year; the date is refused and not moved on to 1 March.
    EXPECT_THROW(FromText<Engine::DateTime>("2023-02-29 12:00"), Engine::FormatError);
}

TEST_F(DebugToolsTest, TheChartStretchesAShortHistoryAndHalvesALongOne) {
    // A width of 4 gives the chart four columns.
    FpsChart& chart = Build(R"(<Object name="Chart" size="4 300"><FpsChart/></Object>)").Require<FpsChart>();
    std::vector<float> history{30, 60};
    chart.Show(history);
    // Two samples over four columns advance by half a sample: 30, 45, 60 and then 60 again, each
    // divided by the peak of 60.
    EXPECT_THAT(chart.Columns(), ElementsAre(0.5f, 0.75f, 1, 1));
    history = {10, 30, 40, 60, 70};
    chart.Show(history);
    // Five samples are too many for four columns, so neighbours are averaged in the caller's own
    // list: 10 and 30 give 20, 40 and 60 give 50, and the odd 70 stays.
    EXPECT_THAT(history, ElementsAre(20, 50, 70));
    history = {0};
    chart.Show(history);
    // With a peak of zero the columns must be zero and not the result of a division by it.
    EXPECT_THAT(chart.Columns(), testing::Each(0));
}

TEST_F(DebugToolsTest, AGuideLineIsMovedAndRemovedByItsKey) {
    using UI::UIDebugger;
    Engine::Object& root = Build(R"(<Object name="Root" pivot="0" size="1000 2000">
        <UIDebugger m_ItemTemplate="Debug/Guide"/></Object>)");
    UIDebugger::DrawLine("bar", 100, {}, UI::UIDirection::None, 20, false);
    // The 20 reach from 100 to 120, and the line fills the outer half of them, 110 to 120, across
    // the full width.
    EXPECT_EQ(root.Find("bar/Line")->GetTransform().WorldRect(), (Engine::Rect{{0, 110}, {1000, 120}}));
    UIDebugger::DrawLine("bar", 100, {}, UI::UIDirection::Left, 20, true);
    // Measured back from the right edge, 1000 - 100 - 20 = 880, so the upright line runs from 880
    // to 890. The same key moves the line that is there and adds no second child.
    EXPECT_EQ(root.Find("bar/Line")->GetTransform().WorldRect(), (Engine::Rect{{880, 0}, {890, 2000}}));
    EXPECT_EQ(root.Children().size(), 1u);
    UIDebugger::KillLine("bar");
    // Removing a key that is already gone must do no harm.
    UIDebugger::KillLine("bar");
    RunFrames();
    EXPECT_TRUE(root.Children().empty());
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
