#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// Drives the engine. A window's loop, the player harness and the tests all call the same few things.
class Runtime {
public:
    /// Runs one frame of that length, up to where it can be drawn. Throws a `DataError` if a file of the game's own
    /// was found damaged where nobody could handle it, since the game cannot go on without it.
    static void Frame(double seconds);
    /// Throws that `DataError` now, as the end of a frame does: for what is drawn between frames.
    static void ThrowIfDamaged();

    /// No frames run while paused.
    static bool IsPaused();
    static void SetPaused(bool isPaused);
    /// If the runtime is or was paused at that moment of `Clock::RealTime`, when it returned: infinity while it has
    /// not. Every pause is kept that may hold a moment which a wait still asks about: one that ended before the last
    /// frame resumed its waits cannot, since whatever those left waiting is due later, and it is forgotten. So any
    /// number of pauses between two frames is remembered.
    static std::optional<double> ReturnFromPauseAt(double realTime);

    /// In real seconds from now, until the next frame has something to do that is due at a known moment: a tween to
    /// move on, a timer or a coroutine's wait. Nothing while none is known, since what is left waits for input or for
    /// other threads, or is checked once a frame.
    static std::optional<double> SecondsUntilDue();

    /// Without a frame: takes in the answers of other threads, and runs what waits for a frame's end.
    static void Pump();
    /// Pumps until no background work is left. False when the time ran out first.
    static bool Settle(std::chrono::milliseconds patience);

    /// Tells the behaviours, gives their last work a bounded time, and empties the scene.
    static void Quit(std::chrono::milliseconds patience = std::chrono::seconds(3));

private:
    static void RunPhysicsSteps();
};

} // namespace Engine
