#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Game/CoreElements/MovementControllerBase.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tools/Bench/AllocationCounter.h"
#include "Tools/Play/Commands.h"
#include "Tools/Play/SavedGame.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

/// The whole game at its busiest, as the player harness runs it at 540x1170: all 56 creatures owned, the water full
/// and the creature screen open on its blurred panel.
class LateGame {
public:
    /// The game's state is static, so these benchmarks share one launch. It would also weigh on any that followed,
    /// which is why this file's name comes last.
    static Play::Player& Player() {
        static LateGame s_game;
        return *s_game.m_player;
    }

private:
    LateGame() {
        const Play::Options options{.DataFolder = m_folder.Path()};
        Engine::Clock::UseStepped(options.Now);
        Play::SavedGame::Plant(options.DataFolder, Play::Json::parse(std::ifstream(LATE_SAVE)));
        Engine::Random::Seed(options.Seed);
        Play::Commands commands(m_player.emplace(options), options.Seed);
        for (const char* line : {"start", "wait 15", "expect screen CreatureContent", "expect no dialog"}) {
            commands.Run(line);
        }
    }

    Tests::TemporaryFolder m_folder;
    std::optional<Play::Player> m_player;
};

/// A frame without drawing, as the game runs it: the disk's writer works beside it. The harness would wait for the
/// writer after every frame, to repeat itself exactly; that is timed apart, and weighs with the disk's speed.
void StepLateGame(benchmark::State& state) {
    Play::Player& player = LateGame::Player();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) Engine::Runtime::Frame(Play::Player::FRAME_SECONDS);
    }
    player.Frame();
    state.counters["timesRealTime"] = {Play::Player::FRAME_SECONDS, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(StepLateGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The same frames as the harness's `wait` runs them, each waiting for the work that it started in the background.
void StepLateGameWaitingForTheDisk(benchmark::State& state) {
    Play::Player& player = LateGame::Player();
    const AllocationCounter allocations(state);
    for (auto _ : state) player.Frame();
}
BENCHMARK(StepLateGameWaitingForTheDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Frames stepped, and drawn to the last pixel.
void DrawFrames(benchmark::State& state) {
    Play::Player& player = LateGame::Player();
    int drawCalls = player.Draw();
    for (auto _ : state) {
        player.Frame();
        drawCalls = std::max(drawCalls, player.Draw());
        player.WaitUntilDrawn();
    }
    state.counters["drawCalls"] = drawCalls;
}

void DrawLateGame(benchmark::State& state) { DrawFrames(state); }
BENCHMARK(DrawLateGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinWarmUpTime(0.5);

/// One step of every swimmer, the player's hunt included.
void SteerAllCreatures(benchmark::State& state) {
    LateGame::Player().Frame();
    const std::vector swimmers = Engine::Scene::FindAll<MovementControllerBase>();
    state.counters["swimmers"] = static_cast<double>(swimmers.size());
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (MovementControllerBase* swimmer : swimmers) swimmer->Move();
    }
}
BENCHMARK(SteerAllCreatures)->Unit(benchmark::kMicrosecond);

/// Frames drawn under the two dialogs that cover the most: the shop, and the settings over it.
void DrawLateGameUnderDialogs(benchmark::State& state) {
    // Benchmarks are called more than once, but the dialogs open only once.
    [[maybe_unused]] static const bool s_isOpen = [] {
        Play::Commands commands(LateGame::Player(), 1);
        for (const char* line : {"expect no dialog", "tap ActionPanel.m_ActionShop", "wait 1",
                                 "tap StatusPanel.m_SettingsButton", "wait 1", "expect dialog SettingsModal"}) {
            commands.Run(line);
        }
        return true;
    }();
    DrawFrames(state);
}
BENCHMARK(DrawLateGameUnderDialogs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinWarmUpTime(0.5);

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
