/*
 * Steers small moving objects frame by frame and checks where they end up, how they lean and what
 * they report. A bare controller with a fixed speed and turn rate stands in for a creature; the
 * fixture switches it on once its target is set, and the tests then advance time by frames or
 * seconds. The expected numbers assume a frame of 1/60 second, so another frame length would
 * change most of them. The last two tests build a puppet and its slide show from markup instead
 * and read the results from events, panels and the log.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/CoreElements/CreaturePuppetController.h"
#include "Scripts/Game/CoreElements/MovementAnimationBase.h"
#include "Scripts/Minigame/MeditationController.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Engine::Vec2;
using testing::ElementsAre;

/// Swims one unit and turns 60 degrees a second, from (5, 5) facing right.
struct Swimmer final : MovementControllerBase {
    Vec2 MoveTarget() const override { return Target; }
    float Speed() const override { return 1; }
    float RotationSpeed() const override { return 60; }
    void OnFrame() override { Move(); }
    void OnTargetReached() override {}
    void OnOverturned() override { ++Overturns; }

    Vec2 Target{};
    int Overturns = 0;
};

class Steering : public EngineTest {
protected:
    static Swimmer& Release(Vec2 target) {
        // Built inactive so that the target is in place before the swimmer's first frame;
        // otherwise it could start with the default target of (0, 0).
        Swimmer& swimmer =
            Build(R"(<Object position="5 5" active="false"><CreatureAnimation/></Object>)").Add<Swimmer>();
        swimmer.Target = target;
        swimmer.GetObject().SetActive(true);
        return swimmer;
    }
};

TEST_F(Steering, TurnsAStepAtMostTowardsTheTargetAndLeansIntoTheTurn) {
    // A bearing of less than a degree is met exactly and without a lean, so 0.4 gives 0.4. A
    // larger one gets a full step of 60 / 60 = 1 degree and a lean of 1/60 against the sign of the
    // turn. 181 takes the short way round and ends at 359.
    const struct {
        float Bearing, Rotation, Force;
    } cases[] = {{90, 1, -1 / 60.0f}, {-90, 359, 1 / 60.0f}, {0.4f, 0.4f, 0},
                 {-0.4f, 359.6f, 0},  {179, 1, -1 / 60.0f},  {181, 359, 1 / 60.0f}};
    for (const auto& [bearing, rotation, force] : cases) {
        const Swimmer& swimmer = Release(Vec2{5} + Engine::Rotated({100, 0}, bearing));
        RunFrames();
        EXPECT_NEAR(swimmer.GetTransform().Rotation(), rotation, 1e-3) << bearing;
        EXPECT_NEAR(swimmer.GetObject().Require<MovementAnimationBase>().TurnForce(), force, 1e-6) << bearing;
        // The swimmer turns first and then moves along its new heading. A step along the old one
        // would be off by about 0.0003, well above the tolerance.
        EXPECT_LT(glm::distance(swimmer.GetTransform().Position(), Vec2{5} + Engine::Rotated({1 / 60.0f, 0}, rotation)),
                  1e-5);
    }
}

TEST_F(Steering, TheOriginIsNoTarget) {
    // A target of exactly (0, 0) counts as none, so the swimmer stays put although the origin is
    // about 7 units away.
    const Swimmer& swimmer = Release({0, 0});
    RunSeconds(1);
    EXPECT_EQ(swimmer.GetTransform().Position(), Vec2(5, 5));
}

TEST_F(Steering, CirclingOneTargetOverturnsButANewTargetStartsTheCountAgain) {
    // One unit and 60 degrees a second give a turning circle with a radius of about 0.95. A target
    // 0.5 to the side lies inside that circle and cannot be reached.
    Swimmer& circling = Release({5, 5.5f});
    Swimmer& redirected = Release({5, 5.5f});
    RunFrames(100);
    EXPECT_TRUE(circling.IsOverturnEndangered());
    redirected.Target.y += 0.1f;
    // The swimmer that keeps its target overturns between frames 188 and 194. The other one has by
    // then spent only 94 frames on its new target, so even a shift of 0.1 must restart the count.
    RunFrames(88);
    EXPECT_EQ(circling.Overturns, 0);
    RunFrames(6);
    EXPECT_GT(circling.Overturns, 0);
    EXPECT_EQ(redirected.Overturns, 0);
    // The lean is bounded: one frame of turning gives 1/60, yet after 194 frames it stands at
    // exactly -1.
    EXPECT_EQ(circling.GetObject().Require<MovementAnimationBase>().TurnForce(), -1);
}

TEST_F(Steering, APuppetLoopsItsPathAndTurnsTheSlides) {
    // Three waypoints with two speeds cause the warning checked at the end, but the puppet still
    // walks its path.
    Engine::Object& show = Build(R"(<Object>
      <MeditationController m_Announcements="./A, ./B, ./C" m_Puppet="./Puppet"/>
      <Object name="Puppet">
        <CreaturePuppetController m_Path="../A, ../B, ../C" m_PathSpeeds="9, 9" m_PathScales="1, 2, 3" m_TeleportToStart="true"
                                  m_RotationSpeed="720"/>
        <CreaturePuppetAnimation/>
      </Object>
      <Object name="A" position="1 1"><CanvasGroup/></Object>
      <Object name="B" position="3 1"><CanvasGroup/></Object>
      <Object name="C" position="3 3"><CanvasGroup/></Object>
    </Object>)");
    auto& puppet = *show.GetInChildren<CreaturePuppetController>();
    std::vector<int> waypoints;
    puppet.OnNext.Subscribe({this, [&](int index) { waypoints.push_back(index); }});

    RunSeconds(1.7);
    std::vector<float> alphas;
    for (const auto* panel : show.GetAllInChildren<Engine::CanvasGroup>()) alphas.push_back(panel->Alpha());
    EXPECT_THAT(alphas, ElementsAre(0, 0, 1));
    // The third scale belongs to waypoint C, which is also the panel that is visible by now.
    EXPECT_EQ(puppet.GetTransform().LocalScale(), Vec2(3));
    RunSeconds(2.3);
    // The puppet starts on waypoint 0, so the first report is 1; after the last waypoint the path
    // goes back to 0.
    EXPECT_THAT(waypoints, ElementsAre(1, 2, 0, 1));
    EXPECT_THAT(Warnings, ElementsAre("Path and Path Speeds must be the same length!"));
}

TEST_F(Steering, APuppetWithoutAPathAndAShowWithoutSlidesOnlyComplain) {
    Build("<Object><CreaturePuppetController/><CreaturePuppetAnimation/><MeditationController/></Object>");
    RunSeconds(1);
    // The match is exact, so a second of frames must not repeat either message.
    EXPECT_THAT(TakeErrors(), ElementsAre("Path is empty!", testing::HasSubstr("no announcement 0")));
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
