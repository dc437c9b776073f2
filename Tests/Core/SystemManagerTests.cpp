/*
 * Runs a SystemManager inside a small built object and watches what it announces and applies. The
 * fixture records each pause change as a pair of state and duration, and the tests move the clock,
 * the pause state or the screen and then run frames, since the manager reacts during those. The
 * last test also loads GameState, whose settings drive frame rate and quality.
 */
#include "Scripts/Core/Manager/SystemManager.h"

#include "Engine/Host/Screen.h"
#include "Scripts/Core/Static/GameState.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

class SystemManagerTest : public EngineTest {
protected:
    SystemManagerTest() {
        Build("<Object><ActionQueue/><SystemManager/></Object>");
        RunFrames();
        // Subscribing after the first frame keeps anything raised during start-up out of the
        // record. Durations are floored to whole seconds so that fractions of a frame do not spoil
        // exact comparisons.
        SystemManager::OnPausedChanged.Subscribe(
            {this, [this](const PauseChangeArgs& change) {
                 m_changes.emplace_back(change.IsPaused(),
                                        std::chrono::floor<std::chrono::seconds>(change.PauseDuration()));
             }});
    }

    std::vector<std::pair<bool, std::chrono::seconds>> m_changes;
};

TEST_F(SystemManagerTest, ALongPauseIsAnnouncedOnceAndItsReturnTwice) {
    Runtime::SetPaused(true);
    Clock::Skip(20min);
    Runtime::SetPaused(false);
    RunFrames(3);
    EXPECT_THAT(m_changes, ElementsAre(Pair(true, 0s), Pair(false, 20min), Pair(false, 20min)));
}

TEST_F(SystemManagerTest, AGapOfOverFiveSecondsBetweenFramesIsAReturn) {
    // Only the 6 s gap counts. A gap of 4 s is below the limit, and a clock set back by a minute
    // must not be reported as a return.
    for (const auto gap : {4s, 6s, -60s}) {
        Clock::Skip(gap);
        RunFrames(2);
    }
    EXPECT_THAT(m_changes, ElementsAre(Pair(false, 6s)));
}

TEST_F(SystemManagerTest, SavedSettingsAreAppliedAndTheDeviceIsLookedAtAgain) {
    Await(GameState::Load());
    EXPECT_EQ(SystemManager::DeviceType(), DeviceType::Mobile);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    // The screen changes while the manager is already running, so the new device type and
    // orientation show that it looks again and does not rely on its first reading.
    Screen::Configure(DeviceKind::Tablet, 2560, 1600);
    GameState::Settings().SetIsEnergySavingMode(true);
    RunFrames(2);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(Screen::QualityLevel(), 0);
    EXPECT_EQ(SystemManager::DeviceType(), DeviceType::Tablet);
    EXPECT_EQ(Screen::GetOrientation(), Orientation::LandscapeRight);
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Core
