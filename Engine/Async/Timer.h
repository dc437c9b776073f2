#pragma once

#include <memory>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Callback.h"

namespace Engine {

/// Calls back once, in a later frame.
void Delay(double seconds, Action call, TimeBase base);

/// What becomes of a tick in real time whose moment came while the runtime was paused (no frame ran then).
enum class PausedTick {
    /// It comes in the first frame after the return.
    Late,
    /// It is dropped, with all others that fell in the pause, and the next one comes on the beat: the first moment a
    /// whole number of periods after it that falls after the return.
    Skipped,
};

/// A delayed or repeated call that can be stopped, and stops with the timer. It ticks on the main thread, at most once
/// a frame: ticks missed during a long frame or a pause are not made up for. Game time stands still while paused, so
/// only a timer in real time has ticks that fall in a pause.
class Timer {
public:
    /// Both replace whatever the timer was waiting for.
    void Repeat(double seconds, Action tick, TimeBase base, PausedTick paused = PausedTick::Late);
    void Once(double seconds, Action tick, TimeBase base);

    void Stop() { m_run.reset(); }
    bool IsRunning() const { return m_run && !m_task.IsFinished(); }

private:
    /// The owner of the coroutine that waits for the ticks: destroying it ends the coroutine where it waits.
    std::unique_ptr<Owner> m_run;
    Task<> m_task;
};

} // namespace Engine
