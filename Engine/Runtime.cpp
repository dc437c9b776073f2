#include "Engine/Runtime.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "Engine/Assets/Assets.h"
#include "Engine/Async/BackgroundJob.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Time/Clock.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Pointer.h"

namespace Engine {
namespace {

bool s_isPaused = false;
float s_unsteppedSeconds = 0.0f;

/// In real time, from the start of a pause to the return.
struct Pause {
    double From;
    double To;
};
/// In the order of their starts.
std::deque<Pause> s_pauses;
/// When the last frame began to resume its due waits.
double s_lastResumedAt = -std::numeric_limits<double>::infinity();

/// A wait that the last frame left is due after it began to resume them, so no pause that had ended by then can hold
/// its moment.
void ForgetOldPauses() {
    while (!s_pauses.empty() && s_pauses.front().To <= s_lastResumedAt) s_pauses.pop_front();
    s_lastResumedAt = Clock::RealTime();
}

} // namespace

void Runtime::Frame(double seconds) {
    Clock::BeginFrame(seconds);
    MainThread::RunPosted();

    // Input
    Input::BeginFrame();
    Pointer::Update();

    Scene::StartNewBehaviours();
    RunPhysicsSteps();
    Scene::Frame();
    ForgetOldPauses();
    Scheduler::ResumeDue();

    // Movement
    Tweens::Advance(Clock::DeltaTime());

    Scene::StartNewBehaviours();
    Scene::LateFrame();
    Scene::DestroyDoomed();
    Scene::ReloadIfAsked();

    // Presentation
    Interface::Arrange();

    Scheduler::ResumeEndOfFrame();
    Preferences().EndFrame(Clock::UnscaledDeltaTime());
    ThrowIfDamaged();
}

void Runtime::ThrowIfDamaged() {
    if (std::optional<std::string> damage = Assets::TakeDamaged()) throw DataError(*damage);
}

void Runtime::RunPhysicsSteps() {
    // A very long frame does not make up for all its steps.
    constexpr int MAX_STEPS = 8;
    s_unsteppedSeconds = std::min(s_unsteppedSeconds + Clock::DeltaTime(), MAX_STEPS * Clock::PHYSICS_STEP_SECONDS);
    for (; s_unsteppedSeconds >= Clock::PHYSICS_STEP_SECONDS; s_unsteppedSeconds -= Clock::PHYSICS_STEP_SECONDS) {
        Scene::PhysicsStep();
        Physics::Step();
    }
}

std::optional<double> Runtime::SecondsUntilDue() {
    if (Tweens::IsAnyRunning()) return 0.0;
    return Scheduler::SecondsUntilDue();
}

bool Runtime::IsPaused() { return s_isPaused; }

std::optional<double> Runtime::ReturnFromPauseAt(double realTime) {
    const auto pause = std::ranges::find_if(
        s_pauses, [&](const Pause& pause) { return realTime >= pause.From && realTime < pause.To; });
    if (pause == s_pauses.end()) return std::nullopt;
    return pause->To;
}

void Runtime::SetPaused(bool isPaused) {
    if (std::exchange(s_isPaused, isPaused) == isPaused) return;
    const double now = Clock::RealTime();
    if (isPaused) {
        // Open until the return.
        s_pauses.push_back({now, std::numeric_limits<double>::infinity()});
    } else {
        s_pauses.back().To = now;
    }
    Audio::SetPaused(isPaused);
    Scene::Focus(!isPaused);
    Scene::Pause(isPaused);
    Pump();
}

void Runtime::Pump() {
    MainThread::RunPosted();
    Scheduler::ResumeEndOfFrame();
    Preferences().Flush();
}

bool Runtime::Settle(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        Scheduler::ResumeEndOfFrame();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!BackgroundJob::WaitForAll(left)) return false;
    } while (MainThread::RunPosted());
    return true;
}

void Runtime::Quit(std::chrono::milliseconds patience) {
    Scene::Quit();
    Pump();
    const bool hasSettled = Settle(patience);
    Scene::Clear();
    // Destroyed behaviours may have left some last work too, but what hung before gets no second wait.
    Settle(hasSettled ? patience : std::chrono::milliseconds(0));
    Scheduler::DropAll();
    Audio::Close();
    Preferences().Flush();
    s_isPaused = false;
    s_pauses.clear();
    s_lastResumedAt = -std::numeric_limits<double>::infinity();
}

} // namespace Engine
