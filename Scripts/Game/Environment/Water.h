#pragma once

#include "Engine/Render/WorldRenderer.h"

namespace Velmora::Games::Tidelorn::Game {

/// Fills the screen with the water's shader and keeps its patterns drifting. As the stars come out, it fades the things
/// of the sea away and those of the sky in.
class Water final : public Engine::WorldRenderer {
public:
    static void Describe(Engine::Fields<Water>& fields);

    void Draw(Engine::Batcher& batcher, const Engine::Camera& camera) const override;

private:
    void OnLateFrame() override;

    double m_noiseDrift = 0;
    double m_dissolveDrift = 0;
    /// How far the pattern shifts, in screen heights, for each unit that the camera moves.
    float m_Parallax = 0.02f;
    Engine::Material* m_Waves = nullptr;
    Engine::Material* m_Sea = nullptr;
    Engine::Material* m_Sky = nullptr;
};

} // namespace Velmora::Games::Tidelorn::Game
