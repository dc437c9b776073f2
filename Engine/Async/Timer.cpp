#include "Engine/Async/Timer.h"

#include "Engine/Core/Guard.h"
#include "Engine/Runtime.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

Task<> CallLater(double seconds, Action call, TimeBase base) {
    co_await Seconds(seconds, base);
    call();
}

Task<> Tick(const Owner& /*run*/, double seconds, Action tick, TimeBase base, bool repeats, PausedTick paused) {
    const bool skipsPauses = base == TimeBase::Real && paused == PausedTick::Skipped;
    do {
        double moment = Clock::RealTime() + seconds;
        co_await Seconds(seconds, base);
        while (skipsPauses && Runtime::WasPausedAt(moment)) {
            moment += seconds;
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
