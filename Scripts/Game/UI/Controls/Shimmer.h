#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Patches of light that stream from left to right through its rectangle, as in a bar that is always full.
class Shimmer final : public Engine::Graphic {
public:
    static void Describe(Engine::Fields<Shimmer>& fields);

    void Draw(Engine::Batcher& batcher, Engine::Color tint) override;

private:
    Engine::Sprite m_Sprite;
    int m_Count = 3;
    float m_CrossingSeconds = 1.8f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
