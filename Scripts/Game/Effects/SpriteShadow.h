#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Repeats its object's sprite just behind it and a little aside.
class SpriteShadow final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<SpriteShadow>& fields);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::SpriteRenderer> m_spriteRendCaster;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRendShadow;
    Engine::Vec2 m_Offset{1, 1};
    Engine::Material* m_ShadowMaterial = nullptr;
};

} // namespace Velmora::Games::Tidelorn::Game
