/*
 * Declares the shop's bundle tab, whose agent is made on enable and dropped on disable, when the
 * subscriptions and the countdown end too.
 */
#pragma once

#include <optional>
#include <vector>

#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class BundleItem;
class ButtonControl;
class ShopItem;

/// The shop's first tab: the bundle on offer, the one that removes adverts, and the currency packs.
class ShopBundleContent final : public Content {
public:
    static void Describe(Engine::Fields<ShopBundleContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::ShopBundle; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnInit();
    void UpdateBundle();
    void OnAdsBundleButtonClick();

    // Empty while the tab is disabled. The handlers dereference it without a test, so they must
    // run only while it is enabled.
    std::optional<BundleAgent> m_bundleAgent;
    // Drives the offer's remaining time; stopped when there is no offer.
    Engine::Timer m_countdown;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<BundleItem> m_BundleItem;
    // The nth tile shows the nth of the agent's currency items.
    std::vector<Engine::Ref<ShopItem>> m_ShopItems;
    Engine::Ref<Engine::Object> m_FirstTimeSaleInfo;
    Engine::Ref<Engine::Object> m_AdsBundle;
    Engine::Ref<ButtonControl> m_AdsBundleButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
