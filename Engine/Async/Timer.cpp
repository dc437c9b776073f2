#include "Engine/Async/Timer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Guard.h"
#include "Engine/Runtime.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

Task<> CallLater(double seconds, Action call, TimeBase base) {
    co_await Seconds(seconds, base);
    call();
}

/// The first moment a whole number of periods after `moment` that falls after the pause which held it and ended at
/// `returned`, or which has not ended yet.
double BeatAfterPause(double moment, double seconds, double returned) {
    if (std::isinf(returned)) return moment + (std::floor((Clock::RealTime() - moment) / seconds) + 1) * seconds;
    return moment + std::max(1.0, std::ceil((returned - moment) / seconds)) * seconds;
}

/// `run` is the owner of this coroutine, as the first parameter of a task always is (see `Task`): when the timer
/// destroys it, the coroutine ends where it waits. That is all that `Stop` does, so the parameter must stay although
/// the body never reads it.
Task<> Tick([[maybe_unused]] const Owner& run, double seconds, Action tick, TimeBase base, bool repeats,
            PausedTick paused) {
    const bool skipsPauses = base == TimeBase::Real && paused == PausedTick::Skipped;
    do {
        double moment = Clock::RealTime() + seconds;
        co_await Seconds(seconds, base);
        // Another pause may begin while the next beat is awaited.
        while (const std::optional<double> returned = skipsPauses ? Runtime::ReturnFromPauseAt(moment) : std::nullopt) {
            moment = BeatAfterPause(moment, seconds, *returned);
            if (const double left = moment - Clock::RealTime(); left > 0) co_await Seconds(left, TimeBase::Real);
        }
        Guard(tick);
    } while (repeats && tick);
}

} // namespace

void Delay(double seconds, Action call, TimeBase base) { CallLater(seconds, std::move(call), base); }

void Timer::Repeat(double seconds, Action tick, TimeBase base, PausedTick paused) {
    m_run = std::make_unique<Owner>();
    m_task = Tick(*m_run, seconds, std::move(tick), base, true, paused);
}

void Timer::Once(double seconds, Action tick, TimeBase base) {
    m_run = std::make_unique<Owner>();
    m_task = Tick(*m_run, seconds, std::move(tick), base, false, PausedTick::Late);
}

} // namespace Engine
