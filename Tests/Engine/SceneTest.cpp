/*
 * Tests how objects and behaviours live, how templates are read and how transforms follow their
 * parents. Build turns inline XML into live objects, and RunFrames drives the frames at whose end
 * destruction and reloads take effect. Each Witness records its callbacks in one shared list;
 * TakeCalls empties that list, so that a check sees just the calls made since the one before.
 * Checks on either side of RunFrames therefore tell what happens at once from what is put off.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Timer.h"
#include "Engine/Scene/Binding.h"
#include "Support/Files.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Shared by every Witness and longer lived than a test, so the fixture has to clear it.
std::vector<std::string> s_calls;

class Witness : public Behaviour {
public:
    // These names are what the XML uses: fields as attributes, and the action after the colon of a
    // binding such as "@Left:SetCount".
    static void Describe(Fields<Witness>& fields) {
        fields.Add("Friend", &Witness::Friend);
        fields.Add("Count", &Witness::Count);
        fields.Add("Steps", &Witness::Steps);
        fields.Add("Row", &Witness::Row);
        fields.Add("Wired", &Witness::Wired);
        fields.Action("SetCount", &Witness::SetCount);
    }
    void SetCount(int count) { Count = count; }

    Ref<Witness> Friend;
    int Count = 0;
    std::vector<float> Steps;
    Template Row;
    Binding Wired;
    // Not listed in Describe, so it is set from code alone.
    Action InFrame;

private:
    void Note(const char* what) { s_calls.push_back(GetObject().Name() + what); }
    void OnCreate() override { Note(" create"); }
    void OnEnable() override { Note(" enable"); }
    void OnStart() override { Note(" start"); }
    // The note comes first, so the frame is recorded even when InFrame throws. An unset InFrame
    // does nothing, as in most of these tests.
    void OnFrame() override { Note(" frame"), InFrame(); }
    void OnDisable() override { Note(" disable"); }
    void OnDestroy() override { Note(" destroy"); }
    void OnPause(bool isPaused) override { Note(isPaused ? " pause" : " resume"); }
};
ENGINE_BEHAVIOUR(Witness);

class SceneTest : public EngineTest {
protected:
    SceneTest() { s_calls.clear(); }
    // Leaves an empty list behind, so each expectation starts from nothing.
    static std::vector<std::string> TakeCalls() { return std::exchange(s_calls, {}); }
};

TEST_F(SceneTest, BehavioursLiveInOrderAndSleepersAreNeverWoken) {
    Object& root = Build(R"(<Object name="A"><Witness/>
        <Object name="B"><Witness/></Object>
        <Object name="Asleep" active="false"><Witness/></Object></Object>)");
    // The whole tree is created before any of it is enabled, parents before children. Start waits
    // for the first frame, and the inactive object gets no call at all, not even create.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "B create", "A enable", "B enable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A start", "B start", "A frame", "B frame"));

    root.Find("B")->SetActive(false);
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    root.Find("B")->SetActive(true);
    // B was inactive during the pause, so it hears of neither the pause nor the resume. Enabling
    // it again does not create it a second time.
    EXPECT_THAT(TakeCalls(), ElementsAre("B disable", "A pause", "A resume", "B enable"));

    const Ref<Witness> child = root.Find("B")->Get<Witness>();
    // Destroy only marks the tree. Both behaviours still get the coming frame, then all are
    // disabled before the first is destroyed. B has no second start here, although it was enabled
    // again.
    root.Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A frame", "B frame", "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
    // A Ref to a destroyed behaviour turns false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(child->SetCount(1), InvalidOperationError);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, AFailingOrSelfDestroyingBehaviourDoesNotDisturbTheFrame) {
    Object& root = Build(R"(<Object name="A"><Witness/><Object name="B"><Witness/></Object></Object>)");
    // A runs before B, so all of this happens while B's turn in the same frame is still to come. B
    // is marked twice, by itself and through its parent, and the delay belongs to an object that
    // is already marked.
    root.Get<Witness>()->InFrame = {this, [&] {
                                        root.Find("B")->Destroy();
                                        root.Destroy();
                                        Delay(0, {&root, [] { FAIL() << "called after its owner"; }}, TimeBase::Game);
                                        throw Exception("broken");
                                    }};
    // The later frames give the delay its chance to fire, which it must not take once its owner is
    // gone.
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    // B keeps its turn in spite of the exception thrown by A, and the double marking destroys it
    // just once.
    EXPECT_EQ(std::ranges::count(s_calls, "B frame"), 1);
    EXPECT_EQ(std::ranges::count(s_calls, "B destroy"), 1);
}

TEST_F(SceneTest, ReloadReplacesEverythingAtTheFramesEnd) {
    Scene::Load(Template::Define("Stage", R"(<Object name="A"><Witness/></Object>)"));
    const Ref<Witness> first = Scene::Find<Witness>();
    Object::Create("Stray");
    // Reload waits for the end of the frame, so the old Witness is still alive on the next line.
    Scene::Reload();
    EXPECT_TRUE(first);
    RunFrames();
    EXPECT_FALSE(first);
    // Only the template's own object returns; Stray was created from code and goes with the old
    // scene.
    EXPECT_EQ(Scene::ObjectCount(), 1u);
    EXPECT_TRUE(Scene::Find<Witness>());
}

TEST_F(SceneTest, TheSceneAddedLastIsTheActiveOneWhileItIsThere) {
    Scene::Load(Template::Define("Stage", R"(<Object name="Loading"/>)"));
    // The name is that of the scene's root object, not of the template, which is called Stage.
    EXPECT_EQ(Scene::ActiveName(), "Loading");
    Object& game = Scene::Add(Template::Define("Play", R"(<Object name="Game"/>)"));
    EXPECT_EQ(Scene::ActiveName(), "Game");
    game.Destroy();
    RunFrames();
    EXPECT_EQ(Scene::ActiveName(), "Loading");
}

TEST_F(SceneTest, NestedTemplatesAreAmendedAndKeepTheirOwnNames) {
    // "@Inner" finds an object by its name within the same template, at any depth.
    Template::Define("Pair", R"(<Object name="Pair"><Witness Friend="@Inner" Count="1" Steps="1, 2.5"/>
        <Object name="Frame"><Object name="Inner"><Witness Friend="@Pair"/></Object></Object></Object>)");
    // Elements inside a nested template amend what is there: Count="2" changes the Witness that
    // Pair already has, and the name "Frame/Inner" is a path to an existing object. Both copies
    // contain an Inner, yet each copy's "@Inner" must lead to its own.
    Object& root = Build(R"(<Object name="Root"><Witness Friend="@Right/Frame/Inner" Wired="@Left:SetCount"/>
        <Object name="Left" template="Pair"/>
        <Object name="Right" template="Pair"><Witness Count="2"/>
          <Object name="Frame/Inner"><Witness Count="7"/></Object></Object></Object>)");

    Witness& left = root.Find("Left")->Require<Witness>();
    Witness& right = root.Find("Right")->Require<Witness>();
    EXPECT_EQ(left.Friend->GetObject().Path(), "Root/Left/Frame/Inner");
    EXPECT_EQ(left.Friend->Friend.Get(), &left);
    EXPECT_EQ(left.Friend->Count, 0);
    EXPECT_EQ(right.Count, 2);
    // Steps is not mentioned in the amendment, so it keeps the template's values.
    EXPECT_THAT(right.Steps, ElementsAre(1.0f, 2.5f));
    EXPECT_EQ(root.Get<Witness>()->Friend->Count, 7);

    // The argument travels through the binding to SetCount on Left, whose Count goes from 1 to 9.
    root.Get<Witness>()->Wired.Invoke(9);
    EXPECT_EQ(left.Count, 9);
}

TEST_F(SceneTest, ABadFileIsRefusedWithItsNameAndLine) {
    // Each pair holds a faulty line and a part of the message it must cause. A Friend may be a
    // path, as in "./Nobody", or a name within the file, as in "@Nobody", and the two fail with
    // different messages.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Witness Cuont="1"/>)", "Cuont: no such field"},
        {R"(<Witness Count="1.5"/>)", "not a whole number"},
        {R"(<Witness Friend="./Nobody"/>)", "leads nowhere"},
        {R"(<Witness Friend="@Nobody"/>)", "no object of this file"},
        {R"(<Object name="B"/><Witness Friend="B"/>)", "has no Witness"},
        {R"(<Witness Row="Missing"/>)", "no template 'Missing'"},
        {R"(<Witness Wired=".:Explode"/>)", "no such action"},
        {R"(<Object name="B" template="Missing"/>)", "no template 'Missing'"},
        {R"(<Object name="B" colour="red"/>)", "no such property"},
        {R"(<Object name="B" anchors="middle"/>)", "not a finite number"},
        {R"(<Wetness/>)", "no such behaviour"},
        {R"(<Witness Count=1/>)", "attribute"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([&] { Build("<Object name=\"A\">\n\n" + line + "\n</Object>"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("Templates/Test.xml:3: "), HasSubstr(problem))));
    }
    // Object A was opened before the fault was met, yet it must not remain, and no behaviour may
    // have been called.
    EXPECT_EQ(Scene::ObjectCount(), 0u);
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST_F(SceneTest, ADamagedFileOfTheGamesStopsTheFrameOnceUnlessItsFaultIsTaken) {
    const Tests::TemporaryFolder assets;
    Assets::Mount(assets.Path());
    std::filesystem::create_directories(assets / "Templates");
    // The faulty attribute stands on the second line, hence the 2 in the message below.
    Support::Files::Write(assets / "Templates/Stretched.xml", "<Object name=\"S\"\n scale=\"wide\"/>");
    Support::Files::Write(assets / "Templates/Cut.xml", "<Object name=\"C\"><Witness");
    // The fault is thrown to the caller and also kept. The next frame throws it again, and the one
    // after that runs normally.
    EXPECT_THROW(Template("Stretched").Instantiate(), DataError);
    EXPECT_THAT([] { RunFrames(); }, ThrowsMessage<DataError>(HasSubstr("Templates/Stretched.xml:2: scale")));
    RunFrames();

    EXPECT_THROW(Template("Cut").Read(), DataError);
    // Taking the fault clears it, so the following frame does not throw.
    EXPECT_THAT(Assets::TakeDamaged(), testing::Optional(HasSubstr("Templates/Cut.xml:1: ")));
    RunFrames();

    // A text made into a template is its caller's own.
    EXPECT_THROW(Build(R"(<Object name="A" scale="wide"/>)"), DataError);
    RunFrames();
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    // The Bar is 1000 - 10 - 30 = 960 wide, from x 10 to 970, and its top lies 20 below 2000, at
    // 1980. The Icon's 50 doubles to 100, so it spans 870 to 970 against the Bar's right edge and
    // 1880 to 1980 in height.
    Object& root = Build(R"(<Object name="Screen" pivot="0" size="1000 2000">
        <Object name="Bar" anchors="stretch-top" size="0 100" position="0 -20" margins="10 0 30 0">
          <Object name="Icon" anchors="right" size="50" scale="2"/></Object></Object>)");
    const Transform& icon = root.Find("Bar/Icon")->GetTransform();
    EXPECT_EQ(root.Find("Bar")->GetTransform().WorldRect(), (Rect{{10, 1880}, {970, 1980}}));
    EXPECT_EQ(icon.WorldRect(), (Rect{{870, 1880}, {970, 1980}}));
    root.GetTransform().SetSize({500, 1000});
    // With a Screen of 500 by 1000 the Bar's right edge moves to 470 and its top to 980, and the
    // Icon goes along although only the root was changed.
    EXPECT_EQ(icon.WorldRect(), (Rect{{370, 880}, {470, 980}}));
}

TEST_F(SceneTest, ATurnReadOnceFollowsItsParentsLaterTurnsAndAMove) {
    Object& root = Build(R"(<Object name="Root"><Object name="Arm" rotation="30"><Object name="Hand" position="2 0"
        rotation="15"/></Object><Object name="Other" rotation="-90"/></Object>)");
    Transform& hand = root.Find("Arm/Hand")->GetTransform();
    // This first reading matters: a value remembered here must be dropped when a parent turns
    // later.
    EXPECT_EQ(hand.Rotation(), 45);
    root.Find("Arm")->GetTransform().SetLocalRotation(60);
    EXPECT_EQ(hand.Rotation(), 75);
    // The Hand lies 2 from the Arm's origin, at 60 degrees: 2 * cos 60 = 1 and 2 * sin 60 = √3.
    EXPECT_LT(glm::distance(hand.Position(), Vec2(1, std::sqrt(3.0f))), 1e-5f);
    root.GetTransform().SetLocalRotation(-60);
    EXPECT_EQ(hand.Rotation(), 15);
    EXPECT_LT(glm::distance(hand.Position(), Vec2(2, 0)), 1e-5f);

    // Without the second argument the local values stay and the pose changes: -60 - 90 + 15 =
    // -135.
    hand.GetObject().SetParent(root.Find("Other"));
    EXPECT_EQ(hand.Rotation(), -135);
    hand.SetLocalRotation(90);
    EXPECT_EQ(hand.Rotation(), -60);
}

TEST_F(SceneTest, ReparentingKeepsThePoseAndSurvivesAZeroScale) {
    Object& root = Build(R"(<Object name="Root"><Object name="Prey" position="3 4" scale="2"/>
        <Object name="Mouth" position="1 1" rotation="90" scale="4"/><Object name="Flat" scale="0"/></Object>)");
    Object& prey = *root.Find("Prey");
    // With true the world pose stays, so the local values must make up for the new parent: a scale
    // of 2 under a scale of 4 becomes 0.5 locally.
    prey.SetParent(root.Find("Mouth"), true);
    EXPECT_LT(glm::distance(prey.GetTransform().Position(), Vec2(3, 4)), 1e-5f);
    EXPECT_EQ(prey.GetTransform().WorldScale(), Vec2(2));
    EXPECT_EQ(prey.GetTransform().Rotation(), 0);

    // No local position can restore the pose under a scale of 0. The object falls onto its
    // parent's origin, with finite numbers.
    prey.SetParent(root.Find("Flat"), true);
    EXPECT_EQ(prey.GetTransform().Position(), Vec2(0));
    // Prey is a descendant of root by now, so this would close a loop.
    EXPECT_THROW(root.SetParent(&prey), ArgumentError);
}

} // namespace
} // namespace Engine
