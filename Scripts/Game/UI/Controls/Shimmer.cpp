/*
 * Draws m_Count copies of a sprite that cross the rectangle at equal distances in time. Positions
 * and brightness are worked out afresh from the game clock on each draw, so no animation state is
 * kept.
 */
#include "Scripts/Game/UI/Controls/Shimmer.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Time/Clock.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(Shimmer);

void Shimmer::Describe(Engine::Fields<Shimmer>& fields) {
    fields.Include<Graphic>();
    fields.Add("m_Sprite", &Shimmer::m_Sprite);
    fields.Add("m_Count", &Shimmer::m_Count);
    fields.Add("m_CrossingSeconds", &Shimmer::m_CrossingSeconds);
}

void Shimmer::Draw(Engine::Batcher& batcher, Engine::Color tint) {
    const Engine::Rect area = GetTransform().LocalRect();
    // With a width of 300 and 3 patches, each is 100 wide and its left side travels from 0 to 200.
    const Engine::Vec2 size{area.Width() / static_cast<float>(m_Count), area.Height()};
    const double crossings = Engine::Clock::GameTime() / m_CrossingSeconds;
    for (int i = 0; i < m_Count; ++i) {
        // The fraction is taken in double, before narrowing, so that a long game time doesn't make
        // the motion coarse.
        const auto along = static_cast<float>(std::fmod(crossings + static_cast<double>(i) / m_Count, 1.0));
        const Engine::Vec2 corner{Engine::Lerp(area.Min.x, area.Max.x - size.x, along), area.Min.y};
        // Zero at both ends and full in the middle, which hides the jump back to the left.
        const float brightness = std::sin(along * std::numbers::pi_v<float>);
        batcher.DrawSprite(m_Sprite, Engine::Rect::FromSize(corner, size),
                           Engine::Paint::Light(tint.WithAlpha(tint.a * brightness)));
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
