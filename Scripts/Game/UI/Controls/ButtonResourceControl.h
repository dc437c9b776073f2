#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Game/UI/Controls/ButtonBase.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A button with a price, which is disabled while the player cannot pay it. It takes no payment itself. A price in
/// premium currency hides the whole button until the shop has opened.
class ButtonResourceControl final : public ButtonBase {
public:
    static void Describe(Engine::Fields<ButtonResourceControl>& fields);

    bool IsDisabled() const override { return !m_hasResources || ButtonBase::IsDisabled(); }

    /// The amount only: the scene decides what it counts.
    Numbers::HugeNumber ResourceCost() const { return m_Resource.Amount(); }
    void SetResourceCost(Numbers::HugeNumber cost);
    /// The price is only shown, and never compared with the balance.
    bool IsManual() const { return m_IsManual; }
    void SetIsManual(bool isManual);

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;
    std::optional<SoundName> ClickSound() const override;

    void CheckResources();
    void OnResourceChange(const Numbers::Resource& changed);
    Engine::Task<> SetResourceValueAsync();
    void UpdateResourceIcon();
    void UpdateVisibility();

    bool m_hasResources = false;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Image> m_ResourceIcon;
    Engine::Ref<CustomText> m_ResourceTextRef;
    Numbers::Resource m_Resource;
    bool m_IsManual = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
