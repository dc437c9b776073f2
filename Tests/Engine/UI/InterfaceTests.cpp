/*
 * Builds small interfaces from markup, sends touches and wheel input through them and checks which
 * buttons click and where things end up. The fixture lays out in units at half a pixel each, while
 * taps and world rectangles are in pixels with y pointing up. Clicked buttons append their names
 * to one string, which each tap by ClickAt reads and empties. The tests go from hit order and
 * groups through scrolling and clipping to layouts and particles.
 */
#include "Engine/UI/Interface.h"

#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Batcher.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ParticleEmitter.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Common/InterfaceTest.h"

using namespace Engine;

namespace {

/// A canvas of 1000 by 2000 units on half as many pixels, which notes the names of the buttons that are clicked.
class Canvases : public InterfaceTest {
public:
    void Show(const std::string& children) {
        Screen::Configure(DeviceKind::Phone, 500, 1000);
        // A reference width of 1000 on a screen of 500 pixels makes the scale 0.5.
        Root = &Build(R"(<Object name="Root"><Canvas/><CanvasScaler m_ReferenceResolution="1000 1"/>)" + children +
                      "</Object>");
        // Buttons are found once, here, so one that is added after Show would not be noted.
        for (Button* button : Root->GetAllInChildren<Button>()) {
            button->OnClick.Subscribe({this, [this, button] { Clicks += button->GetObject().Name(); }});
        }
        RunFrames();
    }

    /// A window of 400 units on 55 rows of 100.
    ScrollView& ShowList() {
        // The rows make 5500 units in all, so the list can scroll by 5500 - 400 = 5100.
        std::string rows;
        for (int i = 0; i < 55; ++i) {
            rows += fmt::format(R"(<Object name="{}" size="0 100"><Image/><Button/></Object>)", i);
        }
        Show(R"(<Object name="View" size="400"><ScrollView m_Content="./List"/>
            <Object name="List" anchors="stretch-top"><StackLayout m_FitsHeight="true"/>)" +
             rows + "</Object></Object>");
        return At("View").Require<ScrollView>();
    }

    Object& At(std::string_view path) { return *Root->Find(path); }
    Rect PixelsOf(std::string_view path) { return At(path).GetTransform().WorldRect(); }
    std::string ClickAt(Vec2 pixel) {
        Tap(pixel);
        // Taking the names out leaves the string empty, so each tap answers for its own clicks
        // alone.
        return std::exchange(Clicks, {});
    }

    const Vec2 MIDDLE{250, 500};
    Object* Root = nullptr;
    std::string Clicks;
};

} // namespace

TEST_F(Canvases, TheTopmostCanvasTakesATapAndTheNewerWinsATie) {
    Show(R"(<Object name="High" size="200"><Canvas m_SortingOrder="5"/><Button/></Object>
            <Object name="Newer" size="100"><Canvas m_SortingOrder="5"/><Button/></Object>
            <Object name="Plain" size="400"><Button/></Object>)");
    // The squares reach 25, 50 and 100 pixels from the middle for Newer, High and Plain. Offsets
    // of 40, 80 and 120 therefore leave them one after the other.
    EXPECT_EQ(ClickAt(MIDDLE), "Newer");
    EXPECT_EQ(ClickAt(MIDDLE + 40.0f), "High");
    EXPECT_EQ(ClickAt(MIDDLE + 80.0f), "Plain");
    EXPECT_EQ(ClickAt(MIDDLE + 120.0f), "");

    // The nested canvases are still enabled themselves, but they go dark with the one above them.
    Root->Require<Canvas>().SetEnabled(false);
    EXPECT_EQ(ClickAt(MIDDLE), "");
    EXPECT_FALSE(Interface::VisibleRect(At("Newer")));
}

TEST_F(Canvases, AGroupSwallowsATapOrLetsItThrough) {
    Show(R"(<Object name="Back" size="400"><Button/></Object>
            <Object name="Front" size="200"><CanvasGroup/><Button/>
              <Object name="Icon" size="50"><Image m_BlocksPointer="true"/></Object></Object>)");
    CanvasGroup& group = At("Front").Require<CanvasGroup>();
    // The icon in the middle blocks the pointer but has no button, so the tap goes to the button
    // of its parent.
    EXPECT_EQ(ClickAt(MIDDLE), "Front");
    group.SetInteractable(false);
    EXPECT_EQ(ClickAt(MIDDLE), "");
    group.SetTakesInput(false);
    EXPECT_EQ(ClickAt(MIDDLE), "Back");
    group.SetTakesInput(true);
    // The group is still not interactable here, yet a tap passes through: being invisible
    // outweighs swallowing input.
    group.SetAlpha(0);
    EXPECT_EQ(ClickAt(MIDDLE), "Back");
}

TEST_F(Canvases, ACancelledTouchOrOneWhoseTargetIsGoneClicksNothing) {
    Show(R"(<Object name="Back" size="400"><Button/></Object><Object name="Front" size="200"><Button/></Object>)");
    Touch(TouchPhase::Down, MIDDLE);
    Touch(TouchPhase::Cancel, MIDDLE);
    Touch(TouchPhase::Up, MIDDLE);

    Touch(TouchPhase::Down, MIDDLE);
    At("Front").Destroy();
    RunFrames();
    // The finger lifts over Back, which is now on top, but the press began on Front and must not
    // carry over.
    Touch(TouchPhase::Up, MIDDLE);
    EXPECT_EQ(Clicks, "");
}

TEST_F(Canvases, ADragScrollsWithoutClickingAndAFlickGlidesOn) {
    ScrollView& view = ShowList();
    // Four pixels are too few to count as a drag. Rows are 50 pixels high from 600 downwards, so
    // the middle at 500 is the lower edge of row 1.
    Drag(MIDDLE, MIDDLE + Vec2{0, 4}, 0.1);
    EXPECT_EQ(std::exchange(Clicks, {}), "1") << "a wobble is still a tap";

    Drag(MIDDLE, MIDDLE + Vec2{0, 200}, 0.2);
    const float released = view.Offset();
    // A finger's way of 200 pixels is 400 units; the tolerance is for what the drag may lose.
    EXPECT_NEAR(released, 400, 40);
    RunSeconds(3);
    const float rested = view.Offset();
    EXPECT_GT(rested, released + 300);
    RunSeconds(1);
    // Compared exactly, because a glide that merely becomes very slow would still be moving.
    EXPECT_EQ(view.Offset(), rested);
    EXPECT_EQ(Clicks, "");
}

TEST_F(Canvases, AListStaysWithinItsEnds) {
    ScrollView& view = ShowList();
    Drag(MIDDLE, MIDDLE - Vec2{0, 200}, 0.2);
    // While a finger holds it, the list may be pulled past its start; it springs back after the
    // release.
    EXPECT_LT(view.Offset(), -50);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 0, 0.1);

    Input::Push(WheelInput{MIDDLE, -1000});
    RunFrames();
    // The wheel stops at the end at once, with no overshoot to spring back from.
    EXPECT_FLOAT_EQ(view.Offset(), 5100);

    // Without rows the content is shorter than the window, so the old offset is no longer valid
    // and has to return to 0.
    At("View/List").DestroyChildren();
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 0, 0.1);
}

TEST_F(Canvases, RowsOutOfViewAreNeitherDrawnNorTouched) {
    ShowList().ScrollTo(150);
    Batcher batcher;
    batcher.Begin(Screen::Size());
    Interface::Draw(batcher);
    // The window shows 150 to 550, which is half of row 1, rows 2 to 4 and half of row 5: five
    // images of six corners.
    EXPECT_EQ(batcher.Vertices().size(), 5u * 6u);
    EXPECT_FALSE(Interface::VisibleRect(At("View/List/0")));
    EXPECT_EQ(Interface::VisibleRect(At("View/List/1")), (Rect{{150, 575}, {350, 600}}));
    EXPECT_EQ(ClickAt({250, 590}), "1");
    // Row 1 reaches up to 625, but the window ends at 600, so the cut part takes no touch.
    EXPECT_EQ(ClickAt({250, 610}), "");
}

TEST_F(Canvases, NestedLayoutsSettleWithinOneFrame) {
    Show(R"(<Object name="Column" anchors="bottom-left" size="640 0">
      <StackLayout m_FitsHeight="true" m_Padding="20 10 20 30" m_Gap="20"/>
      <Object name="Row" size="0 100">
        <StackLayout m_Axis="Horizontal" m_Gap="40" m_Align="Center"/>
        <Object name="Icon" size="60"/>
        <Object name="Hidden" size="60" active="false"/>
        <Object name="Rest" size="0 100"><LayoutItem m_Flex="1"/></Object>
      </Object>
      <Object name="Grid">
        <GridLayout m_FitsHeight="true" m_Columns="2" m_CellHeight="80" m_Gap="40" m_Justify="Center"/>
        <Object name="A"/><Object name="B"/><Object name="C"/>
      </Object></Object>)");
    // The column is 10 + 100 + 20 + 200 + 30 = 360 units high, or 180 pixels, with the padding
    // given as left, top, right, bottom. The hidden object takes neither room nor a gap, so Rest
    // starts at 10 + 30 + 20 = 60. C is alone in its row and centred: (320 - 140) / 2 = 90.
    const std::pair<std::string_view, Rect> cases[] = {{"Column", {{0, 0}, {320, 180}}},
                                                       {"Column/Row/Icon", {{10, 135}, {40, 165}}},
                                                       {"Column/Row/Rest", {{60, 125}, {310, 175}}},
                                                       {"Column/Grid/B", {{170, 75}, {310, 115}}},
                                                       {"Column/Grid/C", {{90, 15}, {230, 55}}}};
    for (const auto& [path, pixels] : cases) EXPECT_EQ(PixelsOf(path), pixels) << path;
}

TEST_F(Canvases, AttractedParticlesEndAtTheTarget) {
    Show(R"(<Object name="Sparks"><ParticleEmitter m_Burst="9" m_Limit="6" m_Lifetime="1" m_Drag="8"/></Object>
            <Object name="Target" anchors="top-left"><ParticleAttractor m_Emitter="../Sparks"/></Object>)");
    ParticleEmitter& emitter = At("Sparks").Require<ParticleEmitter>();
    emitter.Play();
    RunFrames(59);
    // The burst of 9 is cut to the limit of 6.
    ASSERT_EQ(emitter.Particles().size(), 6u);
    // The lifetime of a second is almost over, so the particles must have reached the top left
    // corner, at (0, 1000) in pixels.
    for (const auto& particle : emitter.Particles()) EXPECT_LT(glm::distance(particle.Position, Vec2{0, 1000}), 5);
    RunFrames(2);
    EXPECT_FALSE(emitter.IsPlaying());
}
