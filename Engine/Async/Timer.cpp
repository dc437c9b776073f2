#include "Engine/Async/Timer.h"

#include "Engine/Core/Guard.h"

namespace Engine {
namespace {

Task<> CallLater(double seconds, Action call, TimeBase base) {
    co_await Seconds(seconds, base);
    call();
}

Task<> Tick(const Owner& /*run*/, double seconds, Action tick, TimeBase base, bool repeats) {
    do {
        co_await Seconds(seconds, base);
        Guard(tick);
    } while (repeats && tick);
}

} // namespace

void Delay(double seconds, Action call, TimeBase base) { CallLater(seconds, std::move(call), base); }

void Timer::Repeat(double seconds, Action tick, TimeBase base) {
    m_run = std::make_unique<Owner>();
    m_task = Tick(*m_run, seconds, std::move(tick), base, true);
}

void Timer::Once(double seconds, Action tick, TimeBase base) {
    m_run = std::make_unique<Owner>();
    m_task = Tick(*m_run, seconds, std::move(tick), base, false);
}

} // namespace Engine
