/*
 * Keeps one bundle on offer by checking at the start, on a repeating timer and after changes to
 * bundles or creatures. A check adds at most one bundle to the saved state. Due daily rewards take
 * a separate path: the bundle agent calls back, and each reclaimed item gets its own modal.
 */
#include "Scripts/Game/Manager/GameManager/BundleUpdater.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/EventManager.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

ENGINE_BEHAVIOUR(BundleUpdater);

void BundleUpdater::Describe(Engine::Fields<BundleUpdater>& fields) {
    fields.Add("m_updateInterval", &BundleUpdater::m_updateInterval);
}

void BundleUpdater::OnEnable() {
    m_subscriptions.Add(GameStateEvents::OnUpdatedBundle, {this, &BundleUpdater::CheckAvailability});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &BundleUpdater::CheckAvailability});
}

void BundleUpdater::OnStart() {
    CheckAvailability();
    m_timer.Repeat(m_updateInterval, {this, &BundleUpdater::CheckAvailability}, Engine::TimeBase::Game);
    m_bundleAgent.emplace(Engine::Action(this, &BundleUpdater::ReclaimDueRewards));
}

Engine::Task<> BundleUpdater::CheckAvailability() {
    // The only wait in this method. Looking for a buyable bundle and adding a new one then follow
    // without a pause, so overlapping calls do not both act on an old view of the list.
    const auto definition = co_await DefinitionStore::Require<BundleDefinition>();
    for (const auto& bundle : GameState::Bundles()) {
        const BundleData* data = definition->Find(bundle->Id());
        // One buyable bundle is enough to stop. A saved bundle whose id is gone from the
        // definition does not count as an offer.
        if (data && bundle->IsBuyable(*data, EventManager::Instance()->CurrentEvent())) co_return;
    }
    for (const BundleData& data : definition->Bundles()) {
        // A bundle already in the state is passed over even if it can no longer be bought, so none
        // is added twice. Definition order decides: with 1 and 2 saved and the conditions of 3
        // unmet, 4 is added if its own are met.
        if (FindById(GameState::Bundles(), data.Id()) || !ConditionExtensions::Evaluate(data.Conditions())) continue;
        GameState::Bundles().Add(std::make_shared<Bundle>(data.Id(), Time::Now()));
        co_return;
    }
}

void BundleUpdater::ReclaimDueRewards() {
    for (const auto& item : m_bundleAgent->OwnedBundles()) {
        const Engine::LocalizedText day = item->ReclaimDescription();
        item->Reclaim(
            {this,
             [&] { ModalManager::Instance()->ShowRewardBundleModal(item->Rewards(), item->Name(), day, item->Id()); }});
    }
}

} // namespace Velmora::Games::Tidelorn::Game
