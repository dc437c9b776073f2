#pragma once

#include "Engine/UI/BlurredImage.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Gives a panel its background: the blurred aquarium, or an opaque colour while saving energy and before there is an
/// aquarium.
class BlurController final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<BlurController>& fields);

    static bool IsEnergySavingMode();
    void UpdateImageSource();
    void UpdateBackground();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { OnUpdatedGameState(); }
    void OnUpdatedGameState();

    Engine::Ref<Engine::BlurredImage> m_blurredImage;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Image> m_FallbackImage;
    /// While the game loads, the fallback image takes the palette's fallback colour.
    bool m_AllowFallback = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
