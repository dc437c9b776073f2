/*
 * Rebuilds the bundle items from the saved records and the bundle table. This happens when a
 * bundle changes, when the current offer runs out, and when a sale starts or ends. Init makes the
 * currency packs and loads the table, and Update does nothing until that table is there. Each
 * rebuild discards the former items before it notifies the owner.
 */
#include "Scripts/Game/Agents/BundleAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/EventManager.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

BundleAgent::BundleAgent(Action onAgentInit, Action onAgentChange) : Agent("BundleAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> BundleAgent::Init() {
    // Made once, unlike the bundle items, which every update replaces.
    for (int index = 0; index < std::ssize(CurrencyItem::CURRENCY_BUNDLES); ++index) {
        m_currencyItems.push_back(std::make_shared<CurrencyItem>(index));
    }
    co_await ResourceManager::WaitForInitialization();
    m_definition = co_await DefinitionStore::Require<BundleDefinition>();
    Update(true);
}

void BundleAgent::OnEnable() {
    Observe(GameStateEvents::OnUpdatedBundle, {this, [this] { Update(false); }});
    Observe(GameStateEvents::OnUpdatedStats, {this, &BundleAgent::OnStatsUpdated});
}

// The statistics change nearly every frame, so they also serve to notice that the offer has run out.
void BundleAgent::OnStatsUpdated() {
    const bool hasExpired = m_currentBundle && m_currentBundle->Deadline() < Time::Now();
    // Update stores the sale state it saw, so a sale that starts or ends causes one update, not
    // one for each change of the statistics.
    if (hasExpired || m_wasOnSale != IsOnSale()) Update(false);
}

void BundleAgent::Update(bool ignoreUpdates) {
    // The observers are attached before Init runs, so a signal can arrive before the table has
    // loaded.
    if (!m_definition) return;
    m_wasOnSale = IsOnSale();
    UpdateBundles();
    UpdateAdsBundle();
    NotifyChange(ignoreUpdates);
}

void BundleAgent::UpdateBundles() {
    m_ownedBundles.clear();
    m_currentBundle = nullptr;
    for (const auto& record : GameState::Bundles()) {
        // A save from another version of the game may know bundles that this one does not.
        const BundleData* data = m_definition->Find(record->Id());
        if (!data) continue;
        if (record->IsBaught()) m_ownedBundles.push_back(std::make_shared<BundleItem>(*this, record, *data));
        // The order of the save decides. With A bought, B buyable and C bought, A is owned, B
        // becomes the current bundle and C is not reached.
        if (record->IsBuyable(*data, EventManager::Instance()->CurrentEvent())) {
            m_currentBundle = std::make_shared<BundleItem>(*this, record, *data);
            return;
        }
    }
}

void BundleAgent::UpdateAdsBundle() {
    m_adsBundle = nullptr;
    const BundleData* data = FindRow(m_definition->Bundles(), true, &BundleData::IsAdvertRemoval);
    if (!data) return;

    auto record = FindById(GameState::Bundles(), data->Id());
    // A save without this bundle gets a record dated now. The assignment inside the argument also
    // fills `record`, which the next line dereferences.
    if (!record) GameState::Bundles().Add(record = std::make_shared<Bundle>(data->Id(), Time::Now()));
    if (!record->IsBaught()) m_adsBundle = std::make_shared<BundleItem>(*this, record, *data);
}

} // namespace Velmora::Games::Tidelorn::Game
