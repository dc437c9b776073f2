/*
 * Checks the text component that fills placeholders, turns short tags into icons, follows the
 * language and takes its colour from the theme. A text is built from a template; the tests then
 * change its values, its key, the locale or the theme and read back the plain text or the tint.
 * Values belong to the component and not to one text, so they outlive both a new key and a new
 * language.
 */
#include "Scripts/Game/UI/Text/CustomText.h"

#include "Engine/Localization/Localization.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Static/GameState.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using Core::GameState;

class CustomTexts : public EngineTest {
protected:
    // The fields are pasted into the markup as they stand, so they must be written as complete
    // attributes.
    static CustomText& Make(std::string_view fields = "") {
        return Build(fmt::format(R"(<Object template="Text/Default"><CustomText {}/></Object>)", fields))
            .Require<CustomText>();
    }
};

TEST_F(CustomTexts, ShowValuesWithTheirIconsAndOutsideTextAsItIs) {
    // Text from outside may look like markup, a tag and a placeholder at once; wrapped as a
    // literal it must come out unchanged.
    const std::string name = "<b>[e]{value}<br/>";
    const std::pair<std::string, std::string> cases[] = {
        {"5 [e]", "5 <energy_icon>"},
        {"[c][cb][cs][cg][s]", "<currency_icon><chest_bronze_icon><chest_silver_icon><chest_gold_icon><size_icon>"},
        {"[xp][xp_][p][dna][t]", "<xp_icon><xp_icon_dark><permacoin_icon><dna_icon><timeskip_icon>"},
        {"[x]", "[x]"},
        {Engine::Literal(name), name}};
    CustomText& text = Make();
    // A placeholder without a value is shown as it is written.
    EXPECT_EQ(text.PlainText(), "{value}");
    for (const auto& [value, shown] : cases) {
        // Each value replaces the one before it under the same key, so the cases do not add up. An
        // unknown tag such as [x] stays as typed.
        text.SetValue("value", value);
        EXPECT_EQ(text.PlainText(), shown);
        EXPECT_TRUE(text.Fits()) << shown;
    }
    text.SetText({});
    EXPECT_EQ(text.PlainText(), "Empty");
}

TEST_F(CustomTexts, KeepTheirValuesThroughANewTextAndALanguageChosenWhileHidden) {
    CustomText& text = Make();
    text.SetValues({{"duration", "3h"}, {"value", 7}});
    text.SetText({"Rewards", "TimeSkip"});
    Engine::Localization::SelectLocale("fr");
    EXPECT_EQ(text.PlainText(), "Saut temporel (3h)");

    // A hidden text may miss the change of language, so it has to catch up when it is shown again.
    text.GetObject().SetActive(false);
    Engine::Localization::SelectLocale("en");
    text.GetObject().SetActive(true);
    EXPECT_EQ(text.PlainText(), "Time skip (3h)");
}

TEST_F(CustomTexts, HaveAColourBeforeTheGameIsLoadedAndFadeToANewTheme) {
    CustomText& text = Make(R"(m_FontColor="Description")");
    const Engine::Color dark = ToColor(FontColor::Description);
    // With no settings loaded yet, the colour is that of the dark theme.
    EXPECT_EQ(text.Tint(), dark);

    Await(GameState::Load());
    GameState::Settings().SetTheme(Core::Theme::Light);
    const Engine::Color light = ToColor(FontColor::Description);
    RunSeconds(0.25);
    // An unrelated setting changes in the middle of the fade. It must not make the text jump to
    // the new colour, and 0.3 seconds later the fade must still have arrived.
    GameState::Settings().SetIsPushEnabled(false);
    RunFrames(2);
    EXPECT_THAT(text.Tint(), testing::Not(testing::AnyOf(dark, light)));
    RunSeconds(0.3);
    EXPECT_EQ(text.Tint(), light);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game::UI
