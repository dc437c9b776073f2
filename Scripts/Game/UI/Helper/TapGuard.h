#pragma once

#include <limits>

#include "Engine/Core/Callback.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Lets one tap through to what a dialog's buttons do. A tap while the action of the last one is still under way, or
/// within a double tap's moment after it, does nothing: a finger that lands twice pays once.
///
/// An accepted tap's action is under way for as long as its `Hold` lives, so an action that throws releases it. One
/// that answers later takes the hold into its callback, so that a callback dropped uncalled releases it too.
class TapGuard {
public:
    /// The action of an accepted tap. It is over when this is released or destroyed; an empty one holds nothing.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        /// A hold that ends here unreleased, because its action threw or its callback was dropped uncalled, also runs
        /// its guard's `OnDropped`.
        ~Hold();

        explicit operator bool() const { return m_guard != nullptr; }
        /// The action is over. False if this held nothing.
        bool Release();

    private:
        friend TapGuard;
        explicit Hold(TapGuard& guard);
        void Adopt(Hold& other);

        TapGuard* m_guard = nullptr;
    };

    /// Real seconds after an accepted tap in which another one counts as its second half.
    static constexpr double DOUBLE_TAP_SECONDS = 0.35;

    TapGuard() = default;
    TapGuard(const TapGuard&) = delete;
    TapGuard& operator=(const TapGuard&) = delete;
    /// A hold that outlives the guard holds nothing from then on.
    ~TapGuard();

    /// Empty unless this tap may act.
    [[nodiscard]] Hold Accept();
    /// The action is over and the buttons are there again, as after a failure, wherever its hold is. False if none
    /// was under way.
    bool Release();
    bool IsBusy() const { return m_isBusy; }

    /// What brings the buttons back after a hold was dropped, for a dialog that hides or disables them while an action
    /// is under way. It never runs from `Release`, whose caller knows what to show.
    void OnDropped(Engine::Action action) { m_onDropped = std::move(action); }

private:
    bool m_isBusy = false;
    /// The hold of the action under way.
    Hold* m_hold = nullptr;
    double m_acceptedAt = -std::numeric_limits<double>::infinity();
    Engine::Action m_onDropped;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
