#include "Engine/Async/Waits.h"

#include <algorithm>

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
    std::optional<DueMoment> Due;
};

struct WaitingLists {
    std::vector<Waiting> Conditional;
    std::vector<Waiting> UnderTest;
    std::vector<Suspended> AtEndOfFrame;
    /// Capacity for the next round of those, kept from frame to frame.
    std::vector<Suspended> SpareEndOfFrame;
};

WaitingLists& Lists() { return Immortal<WaitingLists>(); }

} // namespace

void Wait::Enlist(Suspended waiter) {
    Lists().Conditional.push_back({std::move(waiter), std::move(m_condition), Clock::FrameCount(), m_due});
}

void EndOfFrame::Enlist(Suspended waiter) { Lists().AtEndOfFrame.push_back(std::move(waiter)); }

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(double seconds, TimeBase base) {
    // Sixty frames of a sixtieth must make a second, whichever way their sum was rounded.
    constexpr double ROUNDING = 1e-5;
    const auto now = base == TimeBase::Game ? &Clock::GameTime : &Clock::RealTime;
    const double due = now() + seconds - ROUNDING;
    return Wait([now, due] { return now() >= due; }, false, DueMoment{base, due});
}

Wait Until(std::function<bool()> condition) {
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

void Scheduler::ResumeDue() {
    std::vector<Waiting>& conditional = Lists().Conditional;
    std::vector<Waiting>& underTest = Lists().UnderTest;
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
    // A waiter that pumps in turn takes a list of its own.
    std::vector<Suspended> round = std::exchange(Lists().SpareEndOfFrame, {});
    for (int count = 0; count < MAX_ROUNDS && !waiters.empty(); ++count) {
        round.swap(waiters);
        for (Suspended& waiter : round) waiter.Resume();
        round.clear();
    }
    Lists().SpareEndOfFrame = std::move(round);
}

std::optional<double> Scheduler::SecondsUntilDue() {
    if (!Lists().AtEndOfFrame.empty()) return 0.0;
    std::optional<double> soonest;
    for (const Waiting& waiting : Lists().Conditional) {
        if (!waiting.Due) continue;
        double left = waiting.Due->Time - Clock::RealTime();
        if (waiting.Due->Base == TimeBase::Game) {
            // Game time stands still at a time scale of 0.
            if (Clock::TimeScale() <= 0.0f) continue;
            left = (waiting.Due->Time - Clock::GameTime()) / Clock::TimeScale();
        }
        left = std::max(left, 0.0);
        soonest = soonest ? std::min(*soonest, left) : left;
    }
    return soonest;
}

void Scheduler::DropAll() {
    std::exchange(Lists().Conditional, {});
    std::exchange(Lists().AtEndOfFrame, {});
}

} // namespace Engine
