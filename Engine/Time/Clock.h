#pragma once

#include <cstdint>

#include "Engine/Time/DateTime.h"

namespace Engine {

/// Every time the game knows. It follows the device until `UseStepped`; from then on only frames and `Skip` move it.
class Clock {
public:
    static constexpr float PHYSICS_STEP_SECONDS = 0.02f;

    /// The wall clock, on any thread.
    static DateTime UtcNow();
    /// Seconds since start-up, pauses included, on any thread.
    static double RealTime();

    /// The sum of all `DeltaTime`s: it stands still between frames and while paused.
    static double GameTime();
    /// The length of this frame, times the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    static void UseStepped(DateTime now);
    static bool IsStepped();
    /// Moves a stepped wall clock without a frame. Real time follows it forwards only.
    static void Skip(TimeSpan span);
    /// Moves a stepped wall clock alone, as someone who sets the device's clock does.
    static void Set(TimeSpan span);

private:
    friend class Runtime;
    static void BeginFrame(double seconds);
};

} // namespace Engine
