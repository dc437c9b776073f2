/*
 * Declares a shop tile that shares ownership of its currency pack. Drawing and buying both do
 * nothing while no pack is set, so the tile may be enabled before Init.
 */
#pragma once

#include <memory>

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Engine {
class TextElement;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;

/// The shop's tile of one currency pack.
class ShopItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ShopItem>& fields);

    void Init(std::shared_ptr<BundleAgent::CurrencyItem> pack);
    // Public so that the tile can be refreshed in place, without handing over the pack again.
    void UpdateDisplay();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }

    void Buy();

    std::shared_ptr<BundleAgent::CurrencyItem> m_currencyItem;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<CustomText> m_AmountText;
    Engine::Ref<ButtonControl> m_BuyButton;
    // Also serves as the picture in the reward dialog after a purchase.
    Engine::Sprite m_Sprite;
    Engine::Ref<Engine::Object> m_SaleTag;
    Engine::Ref<Engine::TextElement> m_XpText;
    Engine::Ref<CustomText> m_AmmountReducedText;
    Engine::Ref<Engine::Object> m_ReducedWrapper;
    Engine::Ref<Engine::TextElement> m_PercentageReducedText;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
