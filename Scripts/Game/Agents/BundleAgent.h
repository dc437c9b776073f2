#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Scripts/Game/Agents/Agent.h"
#include "Scripts/Game/Agents/BundleItem.h"
#include "Scripts/Game/Agents/CurrencyItem.h"

namespace Velmora::Games::Tidelorn::Game {

/// What the shop has to give: the current bundle, the one that removes adverts, the bundles that the player owns and
/// the currency packs. Every update makes new bundle items.
class BundleAgent final : public Agent {
public:
    using BundleItem = Game::BundleItem;
    using CurrencyItem = Game::CurrencyItem;

    static constexpr int PRE_ORDER_BUNDLE_ID = 1;
    static constexpr std::string_view TRANSLATION_BUNDLE_DAY = "Bundle_Claim_Day{0}";

    explicit BundleAgent(Action onAgentInit = {}, Action onAgentChange = {});

    /// The first saved bundle that can be bought now, or null.
    std::shared_ptr<BundleItem> CurrentBundle() const { return m_currentBundle; }
    const Core::BundleData& CurrentBundleData() const { return DataOf(m_currentBundle.get()); }
    Engine::DateTime CurrentBundleDeadline() const {
        return m_currentBundle ? m_currentBundle->Deadline() : Engine::DateTime();
    }
    /// Null once it has been bought.
    std::shared_ptr<BundleItem> AdsBundle() const { return m_adsBundle; }
    const Core::BundleData& AdsBundleData() const { return DataOf(m_adsBundle.get()); }
    /// The bought bundles that were saved before the current one.
    std::vector<std::shared_ptr<BundleItem>> OwnedBundles() const { return m_ownedBundles; }
    const std::vector<std::shared_ptr<CurrencyItem>>& CurrencyItems() const { return m_currencyItems; }
    static bool IsOnSale() { return CurrencyItem::IsOnSale(); }

    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    static const Core::BundleData& DataOf(const BundleItem* item) {
        return item ? item->Data() : Core::BundleData::Empty();
    }
    void OnStatsUpdated();
    void UpdateBundles();
    void UpdateAdsBundle();

    std::shared_ptr<const Core::BundleDefinition> m_definition;
    std::shared_ptr<BundleItem> m_currentBundle;
    std::shared_ptr<BundleItem> m_adsBundle;
    std::vector<std::shared_ptr<BundleItem>> m_ownedBundles;
    std::vector<std::shared_ptr<CurrencyItem>> m_currencyItems;
    bool m_wasOnSale = false;
};

} // namespace Velmora::Games::Tidelorn::Game
