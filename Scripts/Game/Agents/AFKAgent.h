#pragma once

#include <optional>

#include "Engine/Time/DateTime.h"
#include "Scripts/Game/Agents/CreatureAgent.h"
#include "Scripts/Game/Helpers/Absence.h"

namespace Velmora::Games::Tidelorn::Game {

/// Works out what the creatures earn in a span of time without the player, and pays it once, twice or three times.
/// It serves both the return to the game and the time skips. It is for its owner to offer only one collection.
class AFKAgent final : public Agent {
public:
    Signal<> OnCollected{true};
    /// The agent was not ready, the price could not be paid or the advert failed.
    Signal<> OnCollectFailed{true};
    /// Hears how one collection ended, after the signal: true if it paid. A collection dropped unanswered drops it too.
    using Answer = Engine::Callback<void(bool)>;

    /// A span of zero stands for the time since the player was last online.
    explicit AFKAgent(Engine::TimeSpan timeSpan, Action onAgentInit = {}, Action onAgentChange = {},
                      Action onCollected = {}, Action onCollectFailed = {});

    Engine::TimeSpan TimeSpan() const { return m_TimeSpan; }
    Numbers::HugeNumber DefaultReward() const { return m_defaultReward; }
    Numbers::HugeNumber EventReward() const { return m_eventReward; }
    int TripleClaimPrice() const { return m_tripleClaimPrice.value_or(0); }
    bool CanAffordTriple() const { return m_canAffordTriple; }
    /// The double needs no advert.
    bool IsFree() const;

    void Collect(Answer onAnswered = {});
    void CollectDouble(Answer onAnswered = {});
    void CollectTriple(Answer onAnswered = {});
    /// Pays once and saves, unless it has paid already: after a quit nothing would be owed any more.
    void CollectBeforeQuit();

    void Update(bool ignoreUpdates);
    void CheckIfCanAfford(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;
    void OnDisable() override;

    bool RefuseUnlessReady(const Answer& onAnswered);
    void Pay(int times, const Answer& onAnswered = {});
    void Fail(const Answer& onAnswered) const;

    Engine::TimeSpan m_TimeSpan;
    Absence::Offer m_offer;
    std::optional<CreatureAgent> m_defaultCreatureAgent;
    std::optional<CreatureAgent> m_eventCreatureAgent;
    Numbers::HugeNumber m_defaultReward;
    Numbers::HugeNumber m_eventReward;
    std::optional<int> m_tripleClaimPrice;
    bool m_canAffordTriple = false;
    bool m_hasPaid = false;
};

} // namespace Velmora::Games::Tidelorn::Game
