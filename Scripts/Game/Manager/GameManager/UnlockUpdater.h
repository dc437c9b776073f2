#pragma once

#include "Scripts/Core/Enums/UIState.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

/// Opens the game's features step by step as the player earns and evolves, and clears each hint once its step is done.
class UnlockUpdater final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<UnlockUpdater>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnWorldTap();
    void OnResourceChange(const Numbers::Resource& resource);
    void OnUIStateChange(const Core::UIState& state);
    void OpenCreatureGates();
    void ClearCreatureHints();

    ORM::Subscriptions m_subscriptions;

    int m_NavigationUnlockEnergy = 5;
    /// The creature from which each feature is open.
    int m_AutomationUnlockCreatures = 3;
    int m_PrestigeUnlockCreatures = 11;
    int m_SmallTimeskipUnlockCreatures = 1;
    int m_BoostUnlockCreatures = 2;
    int m_LoginbonusUnlockCreatures = 4;
    int m_EventUnlockCreatures = 5;
    int m_ShopUnlockCreatures = 6;
};

} // namespace Velmora::Games::Tidelorn::Game
