#pragma once

#include "Scripts/Game/Args/EvolutionEventArgs.h"
#include "Scripts/Game/UI/Items/ResourceItem.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Appears for an evolution, and counts up from the old creature's largest size to the new one's first.
class EvolutionSizePanel final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<EvolutionSizePanel>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;

    void OnEvolutionStart(const EvolutionEventArgs& evolution);
    void OnEvolutionAnimation();
    void FadeLater(float delay, float alpha, float seconds);

    Numbers::Resource m_SizeNow;
    Numbers::Resource m_SizeNext;
    Engine::Timer m_fadeDelay;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<ResourceItem> m_Size;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
