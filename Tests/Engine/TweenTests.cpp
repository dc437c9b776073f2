/*
 * Runs tweens on a transform frame by frame and checks where they leave it. The easing curves are
 * tested on their own as plain functions; the other tests start tweens, let frames pass and read
 * the pose back. Between them they cover the three ways a tween can end: by completing, by being
 * stopped or losing its target, and by an exception in its step.
 */
#include "Engine/Tween/Tween.h"

#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

struct Tweening : EngineTest {
    Object& Thing = Object::Create("Thing");
    Transform& Pose = Thing.GetTransform();
};

TEST(Easing, HasNoJumpsAndTheExpectedShapes) {
    // The loop steps through the enum by number, so it relies on the curves having consecutive
    // values from Linear to InOutBack.
    for (auto ease = Ease::Linear; ease <= Ease::InOutBack; ease = static_cast<Ease>(static_cast<int>(ease) + 1)) {
        for (int step = 0; step < 1000; ++step) {
            // A difference of 0.01 over a thousandth of the time allows a slope of about 10, which
            // a jump would exceed.
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.01f)
                << static_cast<int>(ease);
        }
    }
    // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75. The Back curves leave the range from 0 to 1 by a
    // tenth.
    const std::tuple<Ease, float, float> cases[] = {{Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutQuad, 0.5f, 0.75f},
                                                    {Ease::InQuart, 0.5f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
                                                    {Ease::OutBack, 0.58f, 1.1f},   {Ease::InOutBack, 0.24f, -0.1f}};
    for (const auto& [ease, t, share] : cases) EXPECT_NEAR(Evaluate(ease, t), share, 0.002f) << static_cast<int>(ease);
}

TEST_F(Tweening, EndsExactlyOnItsValueInTheFrameItIsDueAndCanChain) {
    int done = 0;
    const Tween tween = Tweens::MoveLocalX(Pose, 0.3f, 0.5f).Then({this, [&] {
                                                                       ++done;
                                                                       Tweens::Scale(Pose, 2.0f, 0.1f);
                                                                   }});
    Tweens::MoveLocalY(Pose, 7.0f, 0.25f);
    // Half a second is up in the thirtieth frame, so after 29 the tween still runs.
    RunFrames(29);
    EXPECT_TRUE(tween.IsRunning());
    RunFrames();
    // Compared without tolerance: the last step must set the end value itself, and the two axes
    // must not overwrite each other.
    EXPECT_EQ(Pose.LocalPosition(), Vec2(0.3f, 7.0f));
    EXPECT_FALSE(tween.IsRunning());
    RunSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Pose.LocalScale(), Vec2(2.0f));
}

TEST_F(Tweening, LoopsInThreeWays) {
    // From 10 to 20 in a second, 1.25s is a quarter into the second round: 10 + 2.5, 20 - 2.5 or
    // 20 + 2.5.
    for (const auto& [looping, expected] :
         {std::pair{Looping::Restart, 12.5f}, {Looping::BackAndForth, 17.5f}, {Looping::Continue, 22.5f}}) {
        Pose.SetLocalRotation(10);
        const Tween tween = Tweens::Rotate(Pose, 20, 1).Eased(Ease::Linear).Loop(looping);
        RunSeconds(1.25);
        EXPECT_NEAR(Pose.LocalRotation(), expected, 0.001f);
        // A looping tween does not end by itself and would go on turning the pose in the next
        // round.
        tween.Stop();
    }
}

TEST_F(Tweening, StopsByTargetAndWithItWithoutCompleting) {
    Object& doomed = Object::Create("Doomed");
    float unrelated = 0;
    const Action fail{this, [] { ADD_FAILURE() << "completed"; }};
    Tweens::Scale(Pose, 3.0f, 1).Eased(Ease::Linear).Then(fail);
    Tweens::Scale(doomed.GetTransform(), 3.0f, 1).Then(fail);
    Tweens::Value(*this, 0.0f, 1, 1, [&](float value) { unrelated = value; });
    RunSeconds(0.5);
    Tweens::Stop(Pose);
    doomed.Destroy();
    RunSeconds(1);
    // Halfway from 1 to 3 the scale is 2, and stopping leaves it there instead of jumping to
    // either end.
    EXPECT_NEAR(Pose.LocalScale().x, 2.0f, 0.001f);
    EXPECT_EQ(unrelated, 1.0f);
}

TEST_F(Tweening, AFailingStepEndsOnlyItsOwnTween) {
    Tweens::Run(*this, 1, [](float) { throw std::runtime_error("broken"); });
    Tweens::Scale(Pose, 2.0f, 0.1f);
    RunSeconds(0.5);
    // One error in half a second shows that the tween ended at its first throw and was not run
    // again in later frames.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Pose.LocalScale(), Vec2(2.0f));
}

TEST_F(Tweening, PunchesAndShakesUseTheirStrengthAndComeBackToRest) {
    Pose.SetLocalPosition({5, 5});
    Tweens::PunchScale(Pose, {0.5f, 0.0f}, 1);
    Tweens::ShakePosition(Pose, {.Strength = Vec2{10.0f}}, 1);
    float widest = 0, narrowest = 1, farthest = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        // Frames of a millisecond sample the swings closely enough to catch their peaks.
        RunFrames(1, 0.001);
        widest = std::max(widest, Pose.LocalScale().x);
        narrowest = std::min(narrowest, Pose.LocalScale().x);
        farthest = std::max(farthest, glm::distance(Pose.LocalPosition(), {5, 5}));
    }
    EXPECT_NEAR(widest, 1.5f, 0.01f);
    EXPECT_NEAR(narrowest, 0.55f, 0.01f);
    // The strength of 10 on both axes limits the distance from rest, which would otherwise reach
    // 14.1 on the diagonal.
    EXPECT_NEAR(farthest, 10.0f, 0.1f);
    EXPECT_EQ(Pose.LocalScale(), Vec2(1.0f));
    EXPECT_EQ(Pose.LocalPosition(), Vec2(5.0f));
}

} // namespace
