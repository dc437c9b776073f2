#pragma once

#include <functional>
#include <optional>

#include "Engine/Async/Task.h"

namespace Engine {

/// Game time follows the time scale and stands still while paused; real time does neither.
enum class TimeBase { Game, Real };

/// The moment from which a wait's condition holds, where that is known.
struct DueMoment {
    TimeBase Base;
    double Time;
};

/// What a coroutine awaits to go on in a later frame: the first one in which the condition holds.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> condition, bool isOver = false, std::optional<DueMoment> due = {})
        : m_condition(std::move(condition)), m_due(due), m_isOver(isOver) {}

    bool await_ready() const { return m_isOver; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Enlist(Suspended(waiter));
    }
    void await_resume() const {}

private:
    void Enlist(Suspended waiter);

    std::function<bool()> m_condition;
    std::optional<DueMoment> m_due;
    bool m_isOver;
};

Wait NextFrame();
Wait Seconds(double seconds, TimeBase base = TimeBase::Game);
inline Wait RealSeconds(double seconds) { return Seconds(seconds, TimeBase::Real); }
/// Goes on at once if the condition holds now; otherwise it is tested once a frame while the coroutine's owner lives.
Wait Until(std::function<bool()> condition);

/// Goes on when everything else of this frame, or of a pause or a quit, has run.
struct [[nodiscard]] EndOfFrame {
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Enlist(Suspended(waiter));
    }
    void await_resume() const {}

private:
    static void Enlist(Suspended waiter);
};

/// The runtime's side of the waits.
class Scheduler {
    friend class Runtime;
    static void ResumeDue();
    static void ResumeEndOfFrame();
    static void DropAll();
    /// In real seconds from now, until the first wait whose moment is known is due, or 0 while something waits for the
    /// frame's end. Nothing if none is known: a wait for the next frame or a condition has no moment.
    static std::optional<double> SecondsUntilDue();
};

} // namespace Engine
