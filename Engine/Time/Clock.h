#pragma once

#include <cstdint>
#include <string>

#include "Engine/Time/DateTime.h"

namespace Engine {

class PreferenceStore;

/// Every time the game knows. It follows the device until `UseStepped`; from then on only frames and the harness's
/// moves change it.
class Clock {
public:
    static constexpr float PHYSICS_STEP_SECONDS = 0.02f;

    /// The wall clock, on any thread.
    static DateTime UtcNow();
    /// Seconds since start-up, pauses included, on any thread. It stands still while the machine sleeps.
    static double RealTime();
    /// How long this boot of the machine has run, sleep included, on any thread. Nobody can set it.
    static TimeSpan SinceBoot();
    /// What tells this boot of the machine from the others, on any thread.
    static std::string BootId();

    /// The game's own time, on any thread: see `GameClock`. Spans that a rule measures are read on it.
    static DateTime GameNow();
    /// Keeps the game's time in the store, which has just been opened, and goes on from what it keeps.
    static void KeepGameTimeIn(PreferenceStore& store);

    /// The sum of all `DeltaTime`s: it stands still between frames and while paused.
    static double GameTime();
    /// The length of this frame, times the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Steps every clock from now on, with the machine in the boot that `boot` numbers.
    static void UseStepped(DateTime now, TimeSpan sinceBoot = {}, int boot = 1);
    static bool IsStepped();
    /// The number of the stepped boot.
    static int SteppedBoot();
    /// Moves a stepped wall clock without a frame. Real time and the boot clock follow it forwards only.
    static void Skip(TimeSpan span);
    /// Moves a stepped wall clock alone, as someone who sets the device's clock does.
    static void Set(TimeSpan span);
    /// The stepped machine sleeps: the wall and boot clocks move on, real time stays.
    static void Suspend(TimeSpan span);
    /// The stepped machine starts again in a new boot, whose clock starts from nothing, and the wall clock moves.
    static void Reboot(TimeSpan span);

private:
    friend class Runtime;
    static void BeginFrame(double seconds);
};

} // namespace Engine
