/*
 * Draws a field of drifting sprites without storing anything for a single mote. Each Draw starts a
 * random stream from m_Seed and takes the traits of one mote after another from it, so a mote
 * keeps its traits from frame to frame while time and camera move it. An added, removed or
 * reordered draw from the stream therefore changes the motes that follow.
 */
#include "Scripts/Game/Environment/MoteField.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Random.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(MoteField);

void MoteField::Describe(Fields<MoteField>& fields) {
    fields.Include<WorldRenderer>();
    fields.Add("m_Sprite", &MoteField::m_Sprite);
    fields.Add("m_Seed", &MoteField::m_Seed);
    fields.Add("m_Height", &MoteField::m_Height);
    fields.Add("m_Density", &MoteField::m_Density);
    fields.Add("m_Size", &MoteField::m_Size);
    fields.Add("m_Velocity", &MoteField::m_Velocity);
    fields.Add("m_Wander", &MoteField::m_Wander);
    fields.Add("m_Twinkle", &MoteField::m_Twinkle);
    fields.Add("m_Parallax", &MoteField::m_Parallax);
}

void MoteField::Draw(Batcher& batcher, const Camera& camera) const {
    const Color tint = FinalTint();
    if (tint.a <= 0) return;
    batcher.SetTransform(camera.WorldToScreen());

    // The margin lets a mote leave the view wholly before it comes in again on the other side.
    const Vec2 field = Vec2{Screen::Aspect(), 1} * m_Height + m_Size.y;
    const Vec2 center = camera.View().Center();
    const double time = Clock::GameTime();
    // At the lowest quality half as many motes are drawn. They are the first ones of the same
    // sequence, so they keep their traits.
    const float share = Screen::QualityLevel() > 0 ? 1.0f : 0.5f;
    RandomStream chance(m_Seed);
    // Each call draws its own frequency and phase; 7 is a little more than a full turn of 6.28, so
    // any phase can occur.
    const auto swing = [&] {
        return static_cast<float>(std::sin(time * chance.Range(0.2f, 0.9f) + chance.Range(0.0f, 7.0f)));
    };

    for (auto left = static_cast<int>(field.x * field.y * m_Density * share); left > 0; --left) {
        // The cube makes near motes rare: a draw of 0.5 gives a nearness of 0.125.
        const float nearness = std::pow(chance.Value(), 3.0f);
        const float pace = Lerp(0.4f, 1.0f, nearness) * chance.Range(0.8f, 1.2f);
        const Vec2 home = Vec2{chance.Value(), chance.Value()} * field + Vec2{swing(), swing()} * m_Wander * pace;
        // Doubles keep the steps fine when the game time has grown large.
        const glm::dvec2 travelled =
            glm::dvec2{m_Velocity * pace} * time + glm::dvec2{home - center * m_Parallax * pace};
        // The wrap also holds for negative values: in a field 20 wide, -3 becomes 17, which lies 7
        // to the right of the centre.
        const Vec2 position = center + Vec2{glm::mod(travelled, glm::dvec2{field})} - field * 0.5f;

        // The fourth power keeps glints short: a swing of 0.5 gives 0.06, so nearly the whole of
        // m_Twinkle is still taken away.
        const float dimming = m_Twinkle * (1 - std::pow(swing(), 4.0f));
        const Color color = tint.WithAlpha(tint.a * chance.Range(0.45f, 1.0f) * (1 - dimming));
        batcher.DrawSprite(m_Sprite, Rect::FromCenter(position, Vec2{Lerp(m_Size.x, m_Size.y, nearness)}),
                           PaintOf(color));
    }
}

} // namespace Velmora::Games::Tidelorn::Game
