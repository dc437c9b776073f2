#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// The look and sound of a shooting star: it turns and glitters in flight, and bursts when it is caught.
class ShootingStar final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ShootingStar>& fields);

    void ShootingStarAnimation();
    /// Calls back at the height of the burst.
    void ShootingStarActivate(Engine::Action onComplete);
    void Disapear();

private:
    void OnStart() override { ShootingStarAnimation(); }
    void OnDisable() override;
    void Burst(Engine::SpriteRenderer& part, Engine::Action onBurst);

    Engine::Ref<Engine::SpriteRenderer> m_ShootingStarBase;
    Engine::Ref<Engine::SpriteRenderer> m_ShootingStarShine;
    /// That of its tail.
    Engine::Material* m_ShootingStarMaterial = nullptr;
};

} // namespace Velmora::Games::Tidelorn::Game
