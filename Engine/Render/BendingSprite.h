#pragma once

#include "Engine/Render/SpriteRenderer.h"

namespace Engine {

/// A sprite with a spine. Its right end, the head, stays put; behind it the body curls, and strokes run to the tail.
class BendingSprite final : public SpriteRenderer {
public:
    static void Describe(Fields<BendingSprite>& fields);

    /// How far the tail is turned against the head, in degrees; positive swings it down.
    void SetCurl(float degrees) { m_curl = degrees; }
    /// Speeds the strokes up or slows them down; 1 is their own rate.
    void SetEffort(float effort) { m_effort = effort; }
    /// Where in a stroke it is, from 0 to 1.
    void SetPhase(float phase) { m_Phase = phase; }

    void Draw(Batcher& batcher, const Camera& camera) const override;

private:
    void OnFrame() override;

    float m_curl = 0;
    float m_effort = 1;
    float m_Phase = 0;
    float m_StrokesPerSecond = 1;
    /// The widest swing of the tail, in degrees.
    float m_Sway = 0;
    /// How many strokes are under way along the body at once.
    float m_Waves = 0.6f;
    /// At 1 the whole body bends; the higher, the more is left to the tail.
    float m_Stiffness = 1;
    /// The share by which each stroke draws the body out, and thins it.
    float m_Pulse = 0;
};

} // namespace Engine
