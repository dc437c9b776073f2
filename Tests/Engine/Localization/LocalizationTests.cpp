/*
 * Checks how a text is found by table and key in the selected locale, how the first language is
 * chosen from the environment, and how placeholders are filled. The selected locale is static and
 * shared by all tests, so the fixture puts English back after each one. The last test uses no
 * fixed text: it walks through every string table and compares each language with the English one.
 */
#include "Engine/Localization/Localization.h"

#include <regex>
#include <tuple>

#include <gmock/gmock.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Common/Environment.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

class Strings : public EngineTest {
    void TearDown() override {
        Localization::SelectLocale("en");
        EngineTest::TearDown();
    }
};

TEST_F(Strings, FollowTheSelectedLocaleAndFallBackToTheFirst) {
    const Owner listener;
    std::vector<std::string> changes;
    Localization::OnLocaleChanged.Subscribe({&listener, [&](std::string_view code) { changes.emplace_back(code); }});
    const LocalizedText close("Common", "Close");

    Localization::SelectLocale("de");
    // Selecting the same locale again must not raise the event, so "de" is heard once.
    Localization::SelectLocale("de");
    EXPECT_EQ(close.Resolve(), "Schließen");
    // An unknown code selects the fallback, which listeners hear as an empty code.
    Localization::SelectLocale("xx");
    EXPECT_EQ(close.Resolve(), "Close");
    EXPECT_THAT(changes, testing::ElementsAre("de", ""));
}

TEST_F(Strings, StartInTheDevicesLanguageIfItIsAvailable) {
    // Each case holds LANGUAGE, LC_ALL and the expected locale. LANGUAGE is tried in order, so
    // "tr:fr" passes over tr and gives fr. A C entry ends the search with English: "it:C:ko" never
    // gets to ko. LC_ALL decides only where LANGUAGE names nothing, as in "" and ":".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"it_IT", nullptr, "en"},
        {"ja_JP.UTF-8:en", nullptr, "ja"},
        {"C.UTF-8", "de_DE.UTF-8", "en"},
        {"tr:fr", nullptr, "fr"},
        {"tr_TR.UTF-8::de_DE:ko", nullptr, "de"},
        {"it:C:ko", nullptr, "en"},
        {"", "ko_KR.UTF-8", "ko"},
        {":", "ja_JP", "ja"},
    };
    for (const auto& [languages, locale, selected] : cases) {
        const Tests::Environment environment{
            {"LANGUAGE", languages}, {"LC_ALL", locale}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};
        // Starts each case from English, so that the language of the case before cannot pass for a
        // result.
        Localization::SelectLocale("en");
        Localization::SelectSystemLocale();
        EXPECT_EQ(Localization::SelectedLocale(), std::string_view(selected)) << languages;
    }
}

TEST_F(Strings, FillEachPlaceholderOnce) {
    const LocalizedText text("Rewards/TimeSkip");
    // The text put in for duration looks like a placeholder itself, but what was filled in is not
    // searched again.
    EXPECT_EQ(text.With("duration", "{value}").With("value", "3h").Resolve(), "Time skip ({value})");
    EXPECT_EQ(text.Resolve(), "Time skip ({duration})");
}

TEST_F(Strings, AMissingOneShowsItsReferenceAndIsLoggedOnce) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(LocalizedText("Nowhere/Key").Resolve(), "Nowhere/Key");
    // Incomplete references give an empty text and log nothing, so the one error below belongs to
    // Nowhere/Key.
    for (const char* empty : {"", "Common", "Common/", "/Close"}) EXPECT_EQ(LocalizedText(empty).Resolve(), "");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

/// The placeholders, icon tags and styles of a text.
std::multiset<std::string> TagsOf(const std::string& text) {
    // Tags that begin with <br are left out, since a translation may break its lines elsewhere. A
    // multiset ignores the order of tags but counts repeats.
    static const std::regex tag(R"(\{.*?\}|\[[a-z_]+\]|<(?!br).*?>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), tag), {}};
}

TEST_F(Strings, AllExistInEveryLanguageWithTheSameTagsAndCanBeDrawn) {
    const std::vector<std::string> tables = Assets::List("Strings", ".json");
    // Without any table the loops below would pass without checking a thing.
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        for (auto [key, texts] : Assets::Load<std::map<std::string, std::map<std::string, std::string>>>(table)) {
            EXPECT_EQ(texts.size(), Localization::Locales().size()) << table << ' ' << key;
            for (const std::string_view locale : Localization::Locales()) {
                SCOPED_TRACE(fmt::format("{} {} {}", table, key, locale));
                // For a missing locale this inserts an empty text, which the next check reports.
                // The size is therefore compared before this loop, while it still shows what the
                // file holds.
                const std::string& text = texts[std::string(locale)];
                EXPECT_NE(text, "");
                EXPECT_EQ(TagsOf(text), TagsOf(texts["en"]));
                const TextLayout layout(Markup::Parse(text), Font(), false);
                EXPECT_FALSE(layout.HasMissingGlyphs()) << text;
                EXPECT_TRUE(layout.Source().Text.find("</") == std::string::npos) << text;
            }
        }
    }
}

} // namespace
} // namespace Engine
