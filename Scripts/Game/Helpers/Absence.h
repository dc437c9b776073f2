#pragma once

#include <chrono>
#include <memory>

#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Sections/Activity.h"

namespace Velmora::Games::Tidelorn::Game {

/// The last-online time of the activity record, and what it means: the time since it is the absence that the offline
/// earnings pay for. It follows the player while they play and passes over each span that has been paid. Spans that a
/// dialog offers are kept behind it until they are paid, so that a game killed meanwhile offers them again. Its one
/// clock is the game's own (`TLTime::Now`), which no setting of the device's clock moves.
class Absence {
public:
    /// What a shorter absence earned is not offered, neither at the start nor on the return from a pause.
    static constexpr Engine::TimeSpan SHORTEST_PAID = std::chrono::minutes(15);

    /// Since the last-online time; zero if that was never written, or lies ahead.
    static Engine::TimeSpan Length();
    /// The player is online now, less what is on offer; unless the stamp lies further ahead.
    static void Stamp();
    /// Stamps, unless the game has been paused, for `pausedFor` as the pause's own clock tells, longer than closing
    /// the window takes: the time paused is still owed.
    static void StampAtQuit(Engine::TimeSpan pausedFor);

    /// A span that one dialog offers, from `Open` until it is paid or the offer is gone. It is held back in the game
    /// in which it was opened, and a game that a load has put in its place knows nothing of it.
    class Offer {
    public:
        Offer() = default;
        Offer(const Offer&) = delete;
        Offer& operator=(const Offer&) = delete;
        ~Offer() { Withdraw(); }

        /// Holds the span back from the stamps, and stamps.
        void Open(Engine::TimeSpan span);
        /// The last-online time passes over the span, and true; or false if another game has been put in place of
        /// the one that made the offer, which then has nothing to pay. A quit during a pause pays what was on offer
        /// and leaves the pause owed; otherwise the player is online now.
        [[nodiscard]] bool Pay();
        /// Whether the offer is open in the game that is in place now.
        bool IsOfThisGame() const;

    private:
        void Withdraw();

        std::shared_ptr<Core::Activity> m_game;
        Engine::TimeSpan m_span{};
    };
};

} // namespace Velmora::Games::Tidelorn::Game
