#pragma once

#include <limits>

namespace Velmora::Games::Tidelorn::Game::UI {

/// Lets one tap through to what a dialog's buttons do. A tap while the action of the last one is still under way, or
/// within a double tap's moment after it, does nothing: a finger that lands twice pays once.
class TapGuard {
public:
    /// Real seconds after an accepted tap in which another one counts as its second half.
    static constexpr double DOUBLE_TAP_SECONDS = 0.35;

    /// True if this tap may act. Its action is under way from then on, until `Release`.
    bool Accept();
    /// The action is over and the buttons are there again, as after a failure. False if none was under way.
    bool Release();
    bool IsBusy() const { return m_isBusy; }

private:
    bool m_isBusy = false;
    double m_acceptedAt = -std::numeric_limits<double>::infinity();
};

} // namespace Velmora::Games::Tidelorn::Game::UI
