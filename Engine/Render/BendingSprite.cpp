/*
 * Draws a sprite as a strip of quads along a bending spine, with a wave that runs through it as
 * time passes. `OnFrame` advances the phase, and `Draw` rebuilds the strip from that phase without
 * changing any state.
 */
#include "Engine/Render/BendingSprite.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

constexpr int SEGMENTS = 12;

} // namespace

ENGINE_BEHAVIOUR(BendingSprite);

void BendingSprite::Describe(Fields<BendingSprite>& fields) {
    fields.Include<SpriteRenderer>();
    fields.Add("m_Phase", &BendingSprite::m_Phase);
    fields.Add("m_StrokesPerSecond", &BendingSprite::m_StrokesPerSecond);
    fields.Add("m_Sway", &BendingSprite::m_Sway);
    fields.Add("m_Waves", &BendingSprite::m_Waves);
    fields.Add("m_Stiffness", &BendingSprite::m_Stiffness);
    fields.Add("m_Pulse", &BendingSprite::m_Pulse);
}

// The sine in `Draw` repeats with each whole phase, so dropping the whole part causes no jump and
// keeps the number small.
void BendingSprite::OnFrame() { m_Phase = glm::fract(m_Phase + Clock::DeltaTime() * m_StrokesPerSecond * m_effort); }

void BendingSprite::Draw(Batcher& batcher, const Camera&) const {
    const Rect area = Area();
    const Paint paint = PaintOf(FinalTint());
    // The bend can swing outside the area, hence the wider test.
    if (paint.Premultiplied == Pixel{} || !batcher.IsVisible(area.Grown(Vec2{area.Width() * 0.5f}))) return;

    const AtlasRegion region = batcher.RegionFor(GetSprite(), area.Size());
    // The ribs of a broad body follow the spine only in part, or they would cross on the inside of a bend.
    const float ribTurn = std::min(1.0f, 0.4f * area.Width() / area.Height());
    // The spine starts at the right edge and is built leftwards, so u runs from 1 down to 0.
    Vec2 joint{area.Max.x, 0.0f};
    Vertex lastLow, lastHigh;
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float along = static_cast<float>(i) / SEGMENTS;
        const float stroke = std::sin((m_Phase - along * m_Waves) * 2.0f * std::numbers::pi_v<float>);
        // With a stiffness of 2, the middle of the spine takes a quarter of the full bend.
        const float degrees = std::pow(along, m_Stiffness) * (m_curl + m_Sway * stroke);
        // Where the stroke lengthens a segment, the rib below shrinks by the same share.
        if (i > 0) joint -= Rotated({area.Width() / SEGMENTS * (1.0f + m_Pulse * stroke), 0.0f}, degrees);

        const Vec2 rib = Rotated({0.0f, area.Max.y * (1.0f - m_Pulse * stroke)}, degrees * ribTurn);
        const Vertex low{joint - rib, region.At({1.0f - along, 0.0f}), paint};
        const Vertex high{joint + rib, region.At({1.0f - along, 1.0f}), paint};
        if (i > 0) batcher.DrawQuad(region.Page, {low, lastLow, lastHigh, high});
        lastLow = low;
        lastHigh = high;
    }
}

} // namespace Engine
