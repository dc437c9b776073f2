#pragma once

#include <memory>

#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;

/// The shop's card of the bundle on offer, with the time that is left to take it.
class BundleItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<BundleItem>& fields);

    void Init(std::shared_ptr<BundleAgent::BundleItem> bundle);
    void UpdateTime();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }

    void UpdateDisplay();

    std::shared_ptr<BundleAgent::BundleItem> m_bundle;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<CustomText> m_BundleNameText;
    Engine::Ref<CustomText> m_BundleDescriptionText;
    Engine::Ref<CustomText> m_BundleTimer;
    Engine::Ref<ButtonControl> m_BuyButton;
    Engine::Ref<Engine::Object> m_ModelContainer;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
