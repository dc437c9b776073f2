/*
 * Checks keyframe curves on their own and then an animator that plays them on a built object. The
 * animator test reads the object's transform after a set number of frames, so its expected values
 * follow from the frame length of a sixtieth of a second.
 */
#include "Engine/Animation/Animator.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve = Curve::FromText("0 0, 0.1 0.9, 0.5 1, 1 0.25");
    // Times outside the keys hold the nearest end value: -1 gives 0 and 9 gives 0.25.
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.1f, 0.9f}, {0.5f, 1.0f}, {9.0f, 0.25f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    }
    // The loop stops short of 0.5, where the curve turns downwards.
    for (float time = 0; time < 0.49f; time += 0.01f) EXPECT_LT(curve.Evaluate(time), curve.Evaluate(time + 0.01f));
    EXPECT_FLOAT_EQ(Curve::FromText("0 0, 2 8").Evaluate(0.5f), 2.0f);
    for (const char* text : {"0", "0 a", "1 0, 1 2", "0 1 2"}) EXPECT_THROW(Curve::FromText(text), FormatError) << text;
}

using Animating = EngineTest;

TEST_F(Animating, ATriggerPlaysItsClipOnceWhileAnUntriggeredOneLoops) {
    Object& object = Build(R"(<Object><Animator><m_Clips>
        <Clip Trigger="Pop"><Tracks><Track Target="." Property="Scale" Keys="0 0, 1 4"/></Tracks></Clip>
        <Clip><Tracks><Track Target="." Property="X" Keys="0 0, 2 10"/></Tracks></Clip>
        </m_Clips></Animator></Object>)");
    Animator& animator = object.Require<Animator>();
    const Transform& pose = object.GetTransform();

    animator.SetTrigger("Pop");
    // Taking a trigger back before the next frame means the clip never starts.
    animator.ResetTrigger("Pop");
    RunFrames();
    EXPECT_EQ(pose.LocalScale().x, 1.0f);

    animator.SetTrigger("Pop");
    // The first of these frames starts the clip at time 0, so 30 frames of progress reach half a
    // second and scale 2.
    RunFrames(31);
    EXPECT_NEAR(pose.LocalScale().x, 2.0f, 0.001f);
    animator.ResetTrigger("Pop");
    RunFrames(149);
    EXPECT_EQ(pose.LocalScale().x, 4.0f);
    // After 181 frames, 3 s have passed in the 2 s loop, which puts X at its middle.
    EXPECT_NEAR(pose.LocalPosition().x, 5.0f, 0.01f);
    EXPECT_THROW(animator.SetTrigger("Misspelt"), ArgumentError);
}

} // namespace
