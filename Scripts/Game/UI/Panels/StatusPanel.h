#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/Game/UI/Items/ResourceItem.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The strip at the top: the balances that the player has unlocked, and the settings button.
class StatusPanel final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<StatusPanel>& fields);

    void UpdateVisibility();
    void OpenSettings();
    void OpenBugreport();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { UpdateVisibility(); }

    void Refresh(Numbers::ResourceType type);
    void RefreshAll();
    void OnResourceChange(const Numbers::Resource& changed);

    ORM::Subscriptions m_subscriptions;

    Engine::Ref<ResourceItem> m_Size;
    Engine::Ref<ResourceItem> m_Energy;
    /// The premium currency has one place beside the DNA, and another while there is none.
    Engine::Ref<ResourceItem> m_Currency;
    Engine::Ref<ResourceItem> m_CurrencyAlt;
    Engine::Ref<ResourceItem> m_Permacoin;
    Engine::Ref<ResourceItem> m_Seasoncoin;
    Engine::Ref<Engine::Button> m_SettingsButton;
    Engine::Ref<Engine::Button> m_BugreportButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
