/*
 * Offers the energy earned during an absence and pays it once, twice or three times over. Init
 * fixes the length of the absence and creates one creature agent for the default game and one for
 * the event; Update turns their rates into two rewards. Each way of collecting first checks that
 * the offer still stands, then ends in Pay or Fail, which raise the matching signal and answer the
 * caller.
 */
#include "Scripts/Game/Agents/AFKAgent.h"

#include "Engine/Async/Waits.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace std::chrono_literals;

AFKAgent::AFKAgent(Engine::TimeSpan timeSpan, Action onAgentInit, Action onAgentChange, Action onCollected,
                   Action onCollectFailed)
    : Agent("AFKAgent"), m_TimeSpan(timeSpan) {
    Start(std::move(onAgentInit), std::move(onAgentChange));
    OnCollected.Subscribe(onCollected);
    OnCollectFailed.Subscribe(onCollectFailed);
}

Engine::Task<> AFKAgent::Init() {
    // Zero asks for the measured absence; a negative span counts as none, so -5 s becomes 0 s.
    m_TimeSpan = m_TimeSpan == 0s ? Absence::Length() : std::max(m_TimeSpan, Engine::TimeSpan(0s));
    m_offer.Open(m_TimeSpan);

    const Action update{this, [this] { Update(false); }};
    m_defaultCreatureAgent.emplace(EventName::None, Action(), update).SetAllowAsync(true);
    m_eventCreatureAgent.emplace(GameManager::Instance()->EventName(), Action(), update).SetAllowAsync(true);
    // Both agents must be ready before the final Update, or the rewards would rest on unfinished
    // rates.
    while (!m_defaultCreatureAgent->IsInitialized() || !m_eventCreatureAgent->IsInitialized()) {
        co_await Engine::NextFrame();
    }

    const auto prices = co_await DefinitionStore::Require<PriceDefinition>();
    m_tripleClaimPrice = prices->GetPrice(PriceCurrencyName::CollectTripleReward);
    // Run again now that the price is known, since without one the triple claim counts as not
    // affordable.
    Update(false);
}

void AFKAgent::OnEnable() {
    Observe(GameStateEvents::OnUpdatedResources, {this, [this] { CheckIfCanAfford(false); }});
    Observe(GameStateEvents::OnUpdatedVIP, {this, [this] { Update(false); }});
}

void AFKAgent::OnDisable() {
    // Disabling may come before Init has created the agents.
    if (m_defaultCreatureAgent) m_defaultCreatureAgent->Dispose();
    if (m_eventCreatureAgent) m_eventCreatureAgent->Dispose();
}

bool AFKAgent::IsFree() const { return ModifierStore::Instance()->IsLoginRewardFree(); }

void AFKAgent::Update(bool ignoreUpdates) {
    // An agent's change callback can arrive while the other one does not exist yet.
    if (!m_defaultCreatureAgent || !m_eventCreatureAgent) return;

    const float seconds = std::chrono::duration<float>(m_TimeSpan).count();
    // Rate times time away: 2 energy per second over 90 s offers 180, and a triple claim pays 540.
    m_defaultReward = m_defaultCreatureAgent->AfkEnergyPerSecondTotal() * seconds;
    m_eventReward = m_eventCreatureAgent->AfkEnergyPerSecondTotal() * seconds;
    // Settled before the notification, so that listeners see the current answer.
    CheckIfCanAfford(false);
    NotifyChange(ignoreUpdates);
}

void AFKAgent::CheckIfCanAfford(bool /*ignoreUpdates*/) {
    m_canAffordTriple = m_tripleClaimPrice && GameState::Resources().Currency() >= *m_tripleClaimPrice;
}

void AFKAgent::Collect(Answer onAnswered) {
    if (!RefuseUnlessReady(onAnswered)) Pay(1, onAnswered);
}

void AFKAgent::CollectDouble(Answer onAnswered) {
    if (RefuseUnlessReady(onAnswered)) return;
    if (IsFree()) return Pay(2, onAnswered);
    // The ad takes time, and a load may happen meanwhile; Pay therefore asks the offer again.
    AdsManager::ShowAdWhenReady({this, [this, onAnswered] { Pay(2, onAnswered); }},
                                {this, [this, onAnswered] { Fail(onAnswered); }});
}

void AFKAgent::CollectTriple(Answer onAnswered) {
    if (RefuseUnlessReady(onAnswered)) return;
    // The removal itself decides, not m_canAffordTriple, which is only as fresh as the last
    // update.
    if (m_tripleClaimPrice && ResourceManager::Instance()->RemoveCurrency(*m_tripleClaimPrice)) {
        Pay(3, onAnswered);
    } else {
        Fail(onAnswered);
    }
}

bool AFKAgent::RefuseUnlessReady(const Answer& onAnswered) {
    // A load may have put another game in place of the one that the offer was made in, which owes nothing.
    if (IsInitialized() && m_offer.IsOfThisGame()) return false;
    Fail(onAnswered);
    // True means that the caller has already been answered and must stop.
    return true;
}

void AFKAgent::Fail(const Answer& onAnswered) const {
    OnCollectFailed.Invoke();
    onAnswered(false);
}

void AFKAgent::CollectBeforeQuit() {
    // Pays the single reward if no payment was tried before, so that quitting does not forfeit it.
    if (IsInitialized() && !m_hasPaid && m_offer.IsOfThisGame()) Pay(1);
}

void AFKAgent::Pay(int times, const Answer& onAnswered) {
    // Set even if the offer then refuses, which keeps CollectBeforeQuit from trying again.
    m_hasPaid = true;
    // The energy goes only where the time away has counted, and never into a game that a load has put in place.
    if (!m_offer.Pay()) return Fail(onAnswered);
    ResourceManager::Instance()->AddEnergy(m_defaultReward * times, ORM::GameMode::Default);
    ResourceManager::Instance()->AddEnergy(m_eventReward * times, ORM::GameMode::Event);

    // Stored with the stamp, so that a game killed now neither pays the absence again nor forgets the payment.
    GameState::Resources().Save(true);
    OnCollected.Invoke();
    onAnswered(true);
}

} // namespace Velmora::Games::Tidelorn::Game
