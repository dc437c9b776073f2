/*
 * Tests how text elements are shaped, drawn and measured, and how an input field edits text
 * through them. The first fixture counts corners drawn and texts shaped to show what work a frame
 * causes. The second builds a field whose text and caret are separate objects and drives it by
 * queued input, so frames must run before a result can be read. The field keeps a text of its own,
 * and the element just shows it.
 */
#include "Engine/UI/TextElement.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Interface.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

class TextElements : public EngineTest {
protected:
    /// Runs a frame, and gives the number of corners that it would draw.
    static std::size_t DrawFrame() {
        // The frame runs first so that changes are in place, and the new batcher holds nothing
        // from earlier draws.
        RunFrames();
        Batcher batcher;
        batcher.Begin(Screen::Size());
        Interface::Draw(batcher);
        return batcher.Vertices().size();
    }
};

TEST_F(TextElements, AreShapedOnceHoweverTheyAreMovedOrResizedAndNeverWhileOutOfView) {
    Object& canvas = Build(R"(
        <Object><Canvas/>
          <Object name="Shown" size="300 60"><TextElement m_Markup="Hello"/><FitToContent m_FitsHeight="true"/></Object>
          <Object name="Away" size="300 60" position="0 -9000"><TextElement m_Markup="Hello"/></Object>
        </Object>)");
    auto& text = canvas.Find("Shown")->Require<TextElement>();
    // The counter is shared by all layouts, so the test looks at the difference. It is taken
    // before the first frame, since shaping waits until the text is drawn.
    const std::size_t before = TextLayout::ShapeCount();
    EXPECT_GT(DrawFrame(), 0u);
    text.SetText("Hello");
    text.SetTint({1, 0, 0});
    text.GetTransform().SetWidth(80);
    DrawFrame();
    // The one shaping belongs to Shown. The same text again, a new tint and a new width cause
    // none, nor does Away outside the screen.
    EXPECT_EQ(TextLayout::ShapeCount(), before + 1);

    text.SetText("");
    EXPECT_EQ(DrawFrame(), 0u);
}

TEST_F(TextElements, TellWhatTheyShowAndWhetherItFits) {
    auto& text = Build(R"(<Object size="300 60"><TextElement/></Object>)").Require<TextElement>();
    text.SetText(R"(<b>5</b> <sprite name="energy_icon">)");
    // Style tags vanish, while a sprite is told by its name in angle brackets.
    EXPECT_EQ(text.PlainText(), "5 <energy_icon>");
    EXPECT_TRUE(text.Fits());
    // Text can fail to fit because a sprite is unknown, because the fonts lack a character, or
    // because its lines are too high for the box.
    for (const char* unfit : {R"(<sprite name="nothing">)", "\U00013000", "one\ntwo\nthree"}) {
        text.SetText(unfit);
        EXPECT_FALSE(text.Fits()) << unfit;
    }
}

class InputFields : public EngineTest {
protected:
    static void Send(std::initializer_list<InputEvent> events) {
        // The events are queued together and handled in this order by the frames that follow.
        for (const InputEvent& event : events) Input::Push(event);
        RunFrames(2);
    }
    static void Tap(Vec2 pixel) { Send({TouchInput{TouchPhase::Down, pixel}, TouchInput{TouchPhase::Up, pixel}}); }

    Object& Canvas = Build(R"(
        <Object><Canvas/><CanvasGroup/>
          <Object name="Field" size="200 80">
            <InputField m_TextElement="@Text" m_Caret="@Caret" m_CharacterLimit="12"/>
            <Object name="Text" anchors="stretch"><TextElement m_MinScale="1"/>
              <Object name="Caret" size="4 0"><Image/></Object>
            </Object>
          </Object>
        </Object>)");
    // Declared after Canvas, from which it is looked up.
    InputField& Field = *Canvas.GetInChildren<InputField>();
};

TEST_F(InputFields, EditWholeCharactersAndShowThemLiterally) {
    Tap(Screen::Size() / 2.0f);
    // Backspace removes the whole fish, four bytes long. The next text goes in before the
    // remaining character, and its line break becomes a single space. The tag stays visible as
    // typed.
    Send({TextInput{"<b>海🐟"}, KeyInput{Key::Backspace}, KeyInput{Key::Left}, TextInput{"é\r\n"}});
    EXPECT_EQ(Canvas.GetInChildren<TextElement>()->PlainText(), "<b>é 海");
    // The second Delete at the end and Backspace at the start find nothing to remove, which leaves
    // the five characters "<b>é ".
    Send({KeyInput{Key::Delete}, KeyInput{Key::Delete}, KeyInput{Key::Home}, KeyInput{Key::Backspace}});
    Send({TextInput{"바다바다바다바다바다"}});
    // With five characters present and a limit of 12, seven of the ten syllables fit.
    EXPECT_EQ(Field.Text(), "바다바다바다바<b>é ");

    const Rect caret = Canvas.Find("Field/Text/Caret")->GetTransform().WorldRect();
    EXPECT_TRUE(Field.GetTransform().WorldRect().Contains(caret.Center()));
}

TEST_F(InputFields, AListenerMayCorrectWhatIsTyped) {
    Field.OnValueChanged.Subscribe({this, [this](const std::string& text) { Field.SetText(Utf8::ToUpper(text)); }});
    Field.Focus();
    // The listener turns one typed character into two, and the caret has to land behind both, or C
    // would split the pair.
    Send({TextInput{"ad"}, KeyInput{Key::Left}, TextInput{"ß"}, TextInput{"c"}});
    EXPECT_EQ(Field.Text(), "ASSCD");
}

TEST_F(InputFields, KeepTheCaretInTheirOwnTextWhateverIsShown) {
    Canvas.GetInChildren<TextElement>()->SetText("shown, but not the field's");
    // The tap hits the shown text far to the right, but the field itself is empty. A caret taken
    // from the shown text would lie past its end.
    Tap(Screen::Size() / 2.0f + Vec2{90, 0});
    Send({KeyInput{Key::Backspace}, KeyInput{Key::Left}, TextInput{"a"}});
    EXPECT_EQ(Field.Text(), "a");
}

TEST_F(InputFields, TakeNothingWithoutTheFocus) {
    const std::function<void()> leave[] = {[] { Tap({1, 1}); }, [] { Send({KeyInput{Key::Enter}}); },
                                           [&] { Canvas.Require<CanvasGroup>().SetInteractable(false); }};
    for (const auto& way : leave) {
        Field.Focus();
        way();
        Send({TextInput{"a"}});
        EXPECT_EQ(Field.Text(), "");
        EXPECT_FALSE(Input::IsTyping());
    }
}

} // namespace
} // namespace Engine
