#include "Engine/Async/Waits.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

struct Waiting {
    bool IsDue() const {
        if (Coroutine.IsAbandoned()) return true;
        return Clock::FrameCount() > SinceFrame && Condition();
    }

    Suspended Coroutine;
    std::function<bool()> Condition;
    std::int64_t SinceFrame;
};

struct WaitingLists {
    std::vector<Waiting> Conditional;
    std::vector<Waiting> UnderTest;
    std::vector<Suspended> AtEndOfFrame;
};

WaitingLists& Lists() { return Immortal<WaitingLists>(); }

} // namespace

void Wait::Enlist(Suspended waiter) {
    Lists().Conditional.push_back({std::move(waiter), std::move(m_condition), Clock::FrameCount()});
}

void EndOfFrame::Enlist(Suspended waiter) { Lists().AtEndOfFrame.push_back(std::move(waiter)); }

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(double seconds, TimeBase base) {
    // Sixty frames of a sixtieth must make a second, whichever way their sum was rounded.
    constexpr double ROUNDING = 1e-5;
    const auto now = base == TimeBase::Game ? &Clock::GameTime : &Clock::RealTime;
    return Wait([now, due = now() + seconds - ROUNDING] { return now() >= due; });
}

Wait Until(std::function<bool()> condition) {
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

void Scheduler::ResumeDue() {
    auto& [conditional, underTest, atEndOfFrame] = Lists();
    underTest.swap(conditional);
    for (Waiting& waiting : underTest) {
        Guard([&] {
            if (waiting.IsDue()) {
                waiting.Coroutine.Resume();
            } else {
                conditional.push_back(std::move(waiting));
            }
        });
    }
    underTest.clear();
}

void Scheduler::ResumeEndOfFrame() {
    // One waiter may start another (a save, then its write), but a loop of them must not hold up the frame.
    constexpr int MAX_ROUNDS = 8;
    std::vector<Suspended>& waiters = Lists().AtEndOfFrame;
    for (int round = 0; round < MAX_ROUNDS && !waiters.empty(); ++round) {
        for (Suspended& waiter : std::exchange(waiters, {})) waiter.Resume();
    }
}

void Scheduler::DropAll() {
    std::exchange(Lists().Conditional, {});
    std::exchange(Lists().AtEndOfFrame, {});
}

} // namespace Engine
