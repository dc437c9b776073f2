/*
 * Checks which contacts triggers report as their objects move, turn, scale, switch off or are
 * destroyed. A Witness on an object notes each contact as the other's tag with + for its start and
 * - for its end, and the tests compare these notes after running some frames. The last test tries
 * the overlap of two capsules without any objects.
 */
#include "Engine/Physics/Trigger.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Witness : Behaviour, ITriggerHandler {
    void OnTriggerEnter(Trigger& other) override {
        Seen.push_back("+" + other.GetObject().Tag());
        // Switches the object off in the middle of the report, so a second mouth at the same place
        // must not be met any more.
        if (SwitchesOff) GetObject().SetActive(false);
    }
    void OnTriggerExit(Trigger& other) override { Seen.push_back("-" + other.GetObject().Tag()); }

    std::vector<std::string> Seen;
    bool SwitchesOff = false;
};

struct Contacts : EngineTest {
    static Object& Mouth() { return Build(R"(<Object tag="Mouth"><Trigger m_IsProbe="true"/></Object>)"); }
    static Object& Prey() { return Build(R"(<Object tag="Prey"><Trigger m_Length="4"/></Object>)"); }
};

TEST_F(Contacts, AreReportedOnceEachWayAndFollowRotationAndScale) {
    Object& mouth = Mouth();
    Object& prey = Prey();
    // A second prey close to the first: neither is a probe, so they must not report each other.
    Prey().GetTransform().SetLocalPosition({0, 9});
    prey.GetTransform().SetLocalPosition({0, 8});
    const auto& seen = prey.Add<Witness>().Seen;
    RunFrames(5);
    prey.GetTransform().SetLocalScale(3);
    RunFrames(5);
    EXPECT_THAT(seen, ElementsAre());

    // Scaled by 3, the length of 4 reaches 6 to each side, but only turned upright does it come
    // down to the mouth.
    prey.GetTransform().SetLocalRotation(90);
    RunFrames(5);
    EXPECT_THAT(seen, ElementsAre("+Mouth"));
    mouth.SetActive(false);
    RunFrames(5);
    EXPECT_THAT(seen, ElementsAre("+Mouth", "-Mouth"));
}

TEST_F(Contacts, WhatSwitchesItselfOffIsMetOnlyOnceAndTheDestroyedAreForgotten) {
    Object& mouth = Mouth();
    Mouth();
    Witness& eaten = Prey().Add<Witness>();
    eaten.SwitchesOff = true;
    RunFrames(5);
    EXPECT_THAT(eaten.Seen, ElementsAre("+Mouth", "-Mouth"));
    // Nothing is compared after this: the frames only have to run through without the destroyed
    // mouth.
    mouth.Destroy();
    RunFrames(5);
}

TEST_F(Contacts, APartnerHearsTheEndOfATriggerThatIsDestroyed) {
    Object& mouth = Mouth();
    const auto& heardByMouth = mouth.Add<Witness>().Seen;
    const auto& heardByPrey = Prey().Add<Witness>().Seen;
    Object& eaten = Prey();
    RunFrames(2);
    eaten.Destroy();
    RunFrames(2);
    // Compared before the mouth is destroyed, because the list lives in its Witness.
    EXPECT_THAT(heardByMouth, ElementsAre("+Prey", "+Prey", "-Prey"));
    mouth.Destroy();
    RunFrames(2);
    EXPECT_THAT(heardByPrey, ElementsAre("+Mouth", "-Mouth"));
}

TEST(Capsule, OverlapsOneThatItCrosses) {
    // The crossing capsule has both ends 5 away from this one, so comparing end points alone would
    // miss it.
    const Trigger::Capsule level{{-5, 0}, {5, 0}, 0.1f};
    EXPECT_TRUE(level.Overlaps({{0, -5}, {0, 5}, 0.1f}));
    EXPECT_FALSE(level.Overlaps({{6, -5}, {6, 5}, 0.1f}));
}

} // namespace
