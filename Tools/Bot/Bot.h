#pragma once

#include <functional>

#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Tools/Bot/Collector.h"
#include "Tools/Bot/Shopper.h"

namespace Tools {

/// Plays a new game through the real managers and agents, a second to the frame, and notes when it gets where.
class Bot {
public:
    /// Opens a game without aquarium and interface. There can be one in a process.
    static void OpenGame();

    explicit Bot(bool takesRewards);

    /// These give up, and throw, after a year.
    void PlaySteadilyUntil(const std::function<bool()>& isDone);
    /// Four visits of ten minutes a day.
    void VisitUntil(const std::function<bool()>& isDone);

    /// Also buys the permanent upgrades.
    void Ascend();
    void EnterEvent();

    int Step() const { return m_shopper->Step(); }
    bool IsEvolving() const { return m_shopper->IsEvolving(); }
    int Ascends() const;
    Engine::TimeSpan Elapsed() const;
    /// When each step of the present ladder was first reached.
    const std::map<int, Engine::TimeSpan>& Discoveries() const { return m_discoveries; }

private:
    void PlayOneSecond();
    void Collect(Engine::TimeSpan absence);
    bool WantsToAscend() const;
    void BuyUpgrades();

    Engine::DateTime m_start;
    std::optional<Shopper> m_shopper;
    std::optional<Collector> m_collector;
    Game::PrestigeAgent m_prestige;
    std::map<int, Engine::TimeSpan> m_discoveries;
    int m_secondsPlayed = 0;
    int m_stepOfLastAscend = 0;
    Engine::TimeSpan m_lastAscend{};
};

} // namespace Tools
