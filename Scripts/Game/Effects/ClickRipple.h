/*
 * Declares a ripple that needs a SpriteRenderer on its own object and runs without further calls
 * once created.
 */
#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// A ring that springs open, fades and removes itself.
class ClickRipple final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ClickRipple>& fields);

    void OnAnimationEnd();
    void Kill();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    float m_FadeOutTime = 0.2f;
    float m_FadeInTime = 0.05f;
    // How long the growth takes; it runs alongside the fade-in.
    float m_ClickTween = 0.1f;
};

} // namespace Velmora::Games::Tidelorn::Game
