/*
 * Plays the opening of each reveal model and checks its two events, their timing and the sound
 * loops that run before and after. One table gives the expectations, and three tests go through
 * it: idling first, opening at once, and being destroyed unopened. All models share one
 * SoundManager, so a loop left behind by one would show up in the next.
 */
#include "Scripts/Game/Models/IModelOpenable.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Tests/Support/EngineTest.h"

using namespace Velmora::Games::Tidelorn::Game;
using enum SoundName;

namespace {

struct Expected {
    const char* Template;
    // Seconds from Open() to the OnOpened event.
    double OpenedAfter;
    std::set<SoundName> IdleLoops;
    std::set<SoundName> OpenLoops;
};

const Expected REVEALS[] = {
    {"Reveals/BronzeChest", 1.25, {SFX_ChestIdle}, {SFX_ChestOpenIdle}},
    {"Reveals/ClaimEnergy", 2.0, {SFX_ClaimEnergyIdle}, {}},
    {"Reveals/ShootingStar", 1.25, {SFX_ShootingStarIdle}, {}},
    {"Reveals/TimeSkip", 2.5, {SFX_TimeSkipIdle}, {}},
    {"Bundles/Starter", 0.5, {}, {}},
    // Last, since only its dialog stops its loop.
    {"Reveals/ClaimReset", 2.0, {}, {SFX_ClaimResetIdle}},
};

struct Reveals : EngineTest {
    Reveals() {
        Engine::Template("Sound/Sound").Instantiate();
        RunFrames();
    }

    static std::set<SoundName> EffectLoops() {
        std::set<SoundName> loops;
        for (const auto& [name, instance] : SoundManager::Instance()->SoundInstances()) {
            // Relies on the order of the enum: effects come before MusicManager, and loops from
            // there on are ignored.
            if (name < SoundName::MusicManager) loops.insert(name);
        }
        return loops;
    }

    void ExpectOneOpening(IModelOpenable& model, const Expected& expected) {
        int opens = 0, opened = 0;
        model.OnOpen().Subscribe({this, [&] { ++opens; }});
        model.OnOpened().Subscribe({this, [&] { ++opened; }});
        model.Open();
        EXPECT_EQ(opens, 1);
        // The event must fall within 0.05 seconds of its time: for 1.25, not yet at 1.20 but by
        // 1.30.
        RunSeconds(expected.OpenedAfter - 0.05);
        EXPECT_EQ(opened, 0);
        RunSeconds(0.1);
        EXPECT_EQ(opened, 1);
        // A second Open() must change nothing, so the sum stays at one OnOpen plus one OnOpened.
        model.Open();
        RunSeconds(3);
        EXPECT_EQ(opens + opened, 2);
        EXPECT_EQ(EffectLoops(), expected.OpenLoops);
        model.SceneObject().Destroy();
        RunFrames();
    }
};

TEST_F(Reveals, IdleAndThenOpenOnceAndOnTime) {
    for (const Expected& expected : REVEALS) {
        SCOPED_TRACE(expected.Template);
        auto& model = Engine::Template(expected.Template).Instantiate<IModelOpenable>();
        RunSeconds(0.7);
        EXPECT_EQ(EffectLoops(), expected.IdleLoops);
        ExpectOneOpening(model, expected);
    }
}

TEST_F(Reveals, OpenedBeforeTheirStartNeverIdle) {
    for (const Expected& expected : REVEALS) {
        SCOPED_TRACE(expected.Template);
        // No frame runs between creation and Open(), so an idle loop must not start late and join
        // the expected ones.
        ExpectOneOpening(Engine::Template(expected.Template).Instantiate<IModelOpenable>(), expected);
    }
}

TEST_F(Reveals, DismissedUnopenedLeaveNoSoundRunning) {
    for (const Expected& expected : REVEALS) {
        Engine::Object& model = Engine::Template(expected.Template).Instantiate();
        // The frame lets the model start its idle loop, which its destruction then has to stop.
        RunFrames();
        model.Destroy();
        RunFrames();
        EXPECT_THAT(EffectLoops(), testing::IsEmpty()) << expected.Template;
    }
}

} // namespace
