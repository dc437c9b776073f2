/*
 * Pushes back the saved end time of the income boost in return for currency or an advert, and
 * tells the owner when something it shows may have changed. Buy and WatchAd both end in Extend,
 * which writes the new end time and counts the boost. The agent itself holds only the price that
 * Init loads; the rest is read from the game state on request.
 */
#include "Scripts/Game/Agents/BoostAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

namespace {

constexpr std::chrono::hours PAID_TIME{4};
constexpr std::chrono::hours ADVERT_TIME{2};

} // namespace

BoostAgent::BoostAgent(Action onAgentInit, Action onAgentChange) : Agent("BoostAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> BoostAgent::Init() {
    const auto prices = co_await DefinitionStore::Require<PriceDefinition>();
    m_Cost = prices->GetPrice(PriceCurrencyName::BoostAddTime);
}

void BoostAgent::OnEnable() {
    const auto update = [this] { Update(false); };
    Observe(GameStateEvents::OnUpdatedBoosts, {this, update});
    Observe(GameStateEvents::OnUpdatedUnlocks, {this, update});
    Observe(GameStateEvents::OnUpdatedVIP, {this, update});
    Observe(GameStateEvents::OnUpdatedResources, {this, update});
    Observe(ModifierStore::OnModifiersUpdated, {this, update});
}

bool BoostAgent::IsUnlocked() { return GameState::Unlocks().IsBoostUnlocked(); }
Engine::DateTime BoostAgent::BoostsTime() { return GameState::Boosts().BoosterEndTime(); }
Engine::TimeSpan BoostAgent::BoostsTimeLeft() { return BoostsTime() - Time::Now(); }
int BoostAgent::Multiplier() { return GameState::Boosts().Multiplier(); }
bool BoostAgent::IsFree() { return ModifierStore::Instance()->IsSmallBoostFree(); }
// The price is tested first because Cost() gives 0 until it is loaded, which any balance would
// cover.
bool BoostAgent::CanAfford() const { return m_Cost && GameState::Resources().Currency() >= *m_Cost; }

bool BoostAgent::Buy() {
    // Removing the currency comes last, so nothing is taken when an earlier test fails, and no
    // time is granted when the removal fails.
    if (!CanAfford() || !ResourceManager::Exists() || !ResourceManager::Instance()->RemoveCurrency(Cost())) {
        return false;
    }
    GetReward(true);
    return true;
}

void BoostAgent::WatchAd(Action onCompleted, Action onGranted) {
    // Extend is static and only `onGranted` is captured, so the grant does not touch the agent and
    // can outlive it.
    const auto grant = Action::Unowned([onGranted] {
        Extend(false);
        onGranted();
    });
    if (IsFree()) {
        // Without an advert the grant runs here, so `onGranted` comes before `onCompleted`.
        grant();
    } else {
        AdsManager::ShowAdWhenReady(grant, {this, [this] { OnFailed.Invoke(this, {}); }});
    }
    onCompleted();
}

void BoostAgent::GetReward(bool isBaught) {
    Extend(isBaught);
    Update(false);
}

void BoostAgent::Extend(bool isBaught) {
    // Time is added to a running boost, but counts from now if the boost has ended: with three
    // hours left a purchase makes seven, while an advert after the end gives two.
    GameState::Boosts().SetBoosterEndTime(std::max(BoostsTime(), Time::Now()) + (isBaught ? PAID_TIME : ADVERT_TIME));
    GameState::Stats().CountBoost(isBaught);
}

} // namespace Velmora::Games::Tidelorn::Game
