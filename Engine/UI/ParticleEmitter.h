#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Time/Random.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Throws out small sprites from anywhere in its rectangle. Once out they stay where they are when the emitter moves.
/// Lengths are canvas units, and a pair of numbers is a range to draw from.
class ParticleEmitter final : public Graphic {
public:
    /// On screen, in pixels.
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Degrees;
        float Spin;
        float Lifetime;
        /// From 0 at birth to 1.
        float Age = 0.0f;
    };

    static void Describe(Fields<ParticleEmitter>& fields);

    /// Throws a burst, and starts the steady stream if it has one.
    void Play();
    /// Ends the stream. What is out lives on.
    void Stop() { m_isStreaming = false; }
    bool IsPlaying() const { return m_isStreaming || !m_particles.empty(); }
    bool IsPaused() const { return m_isPaused; }
    void SetPaused(bool isPaused) { m_isPaused = isPaused; }

    std::span<Particle> Particles() { return m_particles; }

    Rect Extent() const override;
    void Draw(Batcher& batcher, Color tint) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Emit(int count);
    float Pick(Vec2 range) { return m_chance.Range(range.x, range.y); }

    Sprite m_Sprite;
    bool m_PlaysOnEnable = false;
    int m_Burst = 0;
    float m_PerSecond = 0.0f;
    int m_Limit = 200;
    Vec2 m_Lifetime{1.0f};
    Vec2 m_Speed{100.0f};
    /// Degrees counter-clockwise from the right.
    Vec2 m_Direction{0.0f, 360.0f};
    Vec2 m_Size{32.0f};
    Vec2 m_Spin{0.0f};
    Vec2 m_Gravity{0.0f};
    /// How fast the speed decays, per second.
    float m_Drag = 0.0f;
    float m_EndScale = 1.0f;
    /// Multiplies the tint by the end of a life.
    Color m_EndTint{1.0f, 1.0f, 1.0f, 0.0f};
    bool m_IsLight = true;

    std::vector<Particle> m_particles;
    RandomStream m_chance;
    float m_owed = 0.0f;
    bool m_isStreaming = false;
    bool m_isPaused = false;
};

} // namespace Engine
