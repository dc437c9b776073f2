#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Render/WorldRenderer.h"

namespace Velmora::Games::Tidelorn::Game {

/// Specks that drift and twinkle all over the view. Each one's place follows from the time alone, so they cost nothing
/// between drawings. The larger are nearer: they move faster, also against the camera. A pair of numbers is a range.
class MoteField final : public Engine::WorldRenderer {
public:
    static void Describe(Engine::Fields<MoteField>& fields);

    void Draw(Engine::Batcher& batcher, const Engine::Camera& camera) const override;

private:
    Engine::Sprite m_Sprite;
    int m_Seed = 0;
    /// The height of the field, which is that of the view unless the camera has zoomed in.
    float m_Height = 10;
    /// Motes to the square unit.
    float m_Density = 1;
    Engine::Vec2 m_Size{0.1f};
    Engine::Vec2 m_Velocity{};
    float m_Wander = 0;
    /// The share of its light that a mote loses between two glints.
    float m_Twinkle = 0;
    float m_Parallax = 1;
};

} // namespace Velmora::Games::Tidelorn::Game
