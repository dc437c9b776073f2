/*
 * Checks the JSON reader and writer, the calendar type, the random stream, the size limit of the
 * log file and the error of a missing asset. Fin and Fish list their members in Describe, and
 * ToJson, FromJson and FieldsOf are tried on that list, with text or objects going in and the
 * result compared. The tests that write the log or load an asset run on the engine's fixture; the
 * others stand alone.
 */
#include <fstream>

#include "Engine/Assets/Assets.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap in the values tells a value from a position: Abyss is the second name, but is written as
// 4.
enum class Depth { Reef = 1, Abyss = 4 };
ENGINE_ENUM(Depth, Reef, Abyss);

struct Fin {
    static void Describe(Fields<Fin>& fields) { fields.Add("Length", &Fin::Length); }
    float Length = 0;
};

struct Fish : Fin {
    static void Describe(Fields<Fish>& fields) {
        // Included first, because members are written in the order of this list and Length is
        // expected ahead of Name.
        fields.Include<Fin>();
        fields.Add("Name", &Fish::Name);
        fields.Add("Born", &Fish::Born).ShowIf("Name");
        fields.Add("Home", &Fish::Home).EditableIf("Name", false);
        fields.Add("Fins", &Fish::Fins);
    }
    std::string Name;
    std::int64_t Born = 0;
    Depth Home = Depth::Reef;
    std::vector<std::shared_ptr<Fin>> Fins;
};

TEST(Fields, JsonKeepsOrderAndEveryBit) {
    // Born is above 2^53, so a reader that went through a double would lose its last digit.
    const std::string text =
        R"({"Length":0.1,"Name":"é\"\\\n\u0001","Born":639159120000000001,"Home":4,"Fins":[{"Length":2.0}]})";
    EXPECT_EQ(ToJson(FromJson<Fish>(text)), text);
}

TEST(Fields, WhatIsWrittenCanAlwaysBeRead) {
    Fish fish;
    // The byte FF never occurs in UTF-8, and JSON has no infinity or NaN, so each of the three
    // must be replaced on writing.
    fish.Name = "a\xFF";
    fish.Length = std::numeric_limits<float>::infinity();
    fish.Fins = {std::make_shared<Fin>(std::nanf(""))};
    const Fish read = FromJson<Fish>(ToJson(fish));
    EXPECT_EQ(read.Name, "a\uFFFD");
    EXPECT_EQ(read.Length, std::numeric_limits<float>::max());
    EXPECT_EQ(read.Fins.at(0)->Length, 0);
}

TEST(Fields, MissingMembersKeepTheirValuesAndOnlySavesMayHaveUnknownOnes) {
    // Null counts as missing, Home is given by name instead of number, and Gills is what makes the
    // strict read throw.
    const std::string text = R"({"Home":"Abyss","Name":null,"Gills":2})";
    Fish fish;
    fish.Name = "kept";
    FromJson(text, fish);
    EXPECT_EQ(fish.Name, "kept");
    EXPECT_EQ(fish.Home, Depth::Abyss);
    EXPECT_THROW(FromJson<Fish>(text, UnknownFields::Reject), DataError);
}

TEST(Fields, BadJsonIsRefusedWithItsLine) {
    // 1e30 exceeds a 64-bit integer (about 9.2e18) and 1e39 exceeds a float (about 3.4e38).
    const std::string cases[] = {R"("Born":1.5)",    R"("Born":1e30)",  R"("Length":1e39)",
                                 R"("Home":"Moon")", R"("Fins":{})",    R"("Fins":[null])",
                                 R"("Name":[])",     R"("Name":"a" x)", "\"Fins\":" + std::string(1000, '[')};
    for (const std::string& member : cases) {
        EXPECT_THAT([&] { FromJson<Fish>("{\n" + member + "\n}", UnknownFields::Ignore, "Fish.json"); },
                    ThrowsMessage<DataError>(HasSubstr("Fish.json:2: ")))
            << member;
    }
    for (const char* text : {"", "null", "[]", "7"}) EXPECT_THROW(FromJson<Fish>(text), DataError) << text;
}

TEST(Fields, ConditionsFollowAnotherField) {
    const FieldList& fields = FieldsOf<Fish>();
    for (const std::string name : {"", "Eel"}) {
        Fish fish;
        fish.Name = name;
        EXPECT_EQ(fields.IsShown(*fields.Find("Born"), &fish), !name.empty());
        EXPECT_EQ(fields.IsEditable(*fields.Find("Home"), &fish), name.empty());
    }
}

TEST(DateTime, CountsTicksFromYearOneAndStaysOnTheCalendar) {
    // A tick is 100 ns: 62,135,596,800 seconds from year 1 to 1970, times 10,000,000.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Max().ToIsoString(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(DateTime() - 1s, DateTime());
    EXPECT_EQ(DateTime::Max() + TimeSpan::max(), DateTime::Max());
    EXPECT_EQ(DateTime::FromIsoString("2024-02-29T01:02:03Z")->AddYears(1).ToIsoString(), "2025-02-28T01:02:03Z");
    for (const char* text : {"2025-02-29", "2025-1-01", "2025-01-01T24:00:00Z", "0000-01-01", ""}) {
        EXPECT_FALSE(DateTime::FromIsoString(text)) << text;
    }
}

TEST(Random, RepeatsWithItsSeedAndKeepsToItsRange) {
    RandomStream first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(first.Range(-1, 2));
        // One draw here for each Range above keeps the two streams in step, so Range must use up
        // exactly one.
        second.Bits();
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(first.Bits(), second.Bits());
    EXPECT_EQ(first.Range(3, 3), 3);
}

using FileTest = EngineTest;

TEST_F(FileTest, TheLogFileStaysBoundedAndKeepsTheNewest) {
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("tidelorn-log-{}", getpid());
    Log::WriteToFile(file, 2000);
    // Even without their prefixes these entries come to 4,890 bytes, so older ones have to go.
    for (int i = 0; i < 500; ++i) Log::Info("entry {}", i);
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    std::filesystem::remove(file);
    EXPECT_LE(text.size(), 2000u);
    EXPECT_THAT(text, AllOf(testing::StartsWith("2026-"), testing::EndsWith("entry 499\n")));
}

TEST_F(FileTest, AMissingAssetFailsItsLoadByName) {
    EXPECT_THAT([] { Await(Assets::LoadAsync<Fish>("Nowhere.json")); },
                ThrowsMessage<DataError>(HasSubstr("Nowhere.json")));
}

} // namespace
} // namespace Engine
