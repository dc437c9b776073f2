/*
 * Simulates and draws a pool of short-lived sprites. Play emits a burst and may open the stream;
 * OnFrame then moves and ages the particles, drops the dead and emits what the stream owes.
 * Positions, velocities and sizes are scaled to the world at birth, so Draw needs nothing from the
 * emitter's transform. Stop closes the stream but leaves the particles to finish, whereas
 * disabling also clears them.
 */
#include "Engine/UI/ParticleEmitter.h"

#include <algorithm>

#include "Engine/Render/Batcher.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

/// The share of its life in which a particle fades in.
constexpr float BIRTH = 0.08f;

} // namespace

ENGINE_BEHAVIOUR(ParticleEmitter);

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Include<Graphic>();
    fields.Add("m_Sprite", &ParticleEmitter::m_Sprite);
    fields.Add("m_PlaysOnEnable", &ParticleEmitter::m_PlaysOnEnable);
    fields.Add("m_Burst", &ParticleEmitter::m_Burst);
    fields.Add("m_PerSecond", &ParticleEmitter::m_PerSecond);
    fields.Add("m_Limit", &ParticleEmitter::m_Limit);
    fields.Add("m_Lifetime", &ParticleEmitter::m_Lifetime);
    fields.Add("m_Speed", &ParticleEmitter::m_Speed);
    fields.Add("m_Direction", &ParticleEmitter::m_Direction);
    fields.Add("m_Size", &ParticleEmitter::m_Size);
    fields.Add("m_Spin", &ParticleEmitter::m_Spin);
    fields.Add("m_Gravity", &ParticleEmitter::m_Gravity);
    fields.Add("m_Drag", &ParticleEmitter::m_Drag);
    fields.Add("m_EndScale", &ParticleEmitter::m_EndScale);
    fields.Add("m_EndTint", &ParticleEmitter::m_EndTint);
    fields.Add("m_IsLight", &ParticleEmitter::m_IsLight);
    fields.Action("Play", &ParticleEmitter::Play);
}

void ParticleEmitter::Play() {
    m_isPaused = false;
    m_isStreaming = m_PerSecond > 0.0f;
    Emit(m_Burst);
}

// Particles fly far outside the object's rectangle, so one that lives makes the extent a huge
// square; with none it has no size.
Rect ParticleEmitter::Extent() const {
    constexpr float EVERYWHERE = 1e6f;
    return Rect::FromCenter(Vec2{0.0f}, Vec2{m_particles.empty() ? 0.0f : EVERYWHERE});
}

void ParticleEmitter::Draw(Batcher& batcher, Color tint) {
    for (const Particle& particle : m_particles) {
        // Squaring the age holds the end look back: at half its life a particle is only a quarter
        // of the way to its end tint and scale.
        const float late = particle.Age * particle.Age;
        Color color = tint * Lerp(Color{}, m_EndTint, late);
        color.a *= Clamp01(particle.Age / BIRTH);
        const float size = particle.Size * Lerp(1.0f, m_EndScale, late);
        batcher.SetTransform(Affine::From(particle.Position, particle.Degrees, Vec2{1.0f}));
        batcher.DrawSprite(m_Sprite, Rect::FromCenter(Vec2{0.0f}, Vec2{size}), {color, m_IsLight ? 1.0f : 0.0f});
    }
}

void ParticleEmitter::OnEnable() {
    // The path sets emitters apart and the frame count sets runs apart. This must come before
    // Play, which draws from the stream of numbers.
    m_chance = RandomStream(std::hash<std::string>{}(GetObject().Path()) + static_cast<size_t>(Clock::FrameCount()));
    if (m_PlaysOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    m_particles.clear();
}

void ParticleEmitter::OnFrame() {
    if (m_isPaused || !IsPlaying()) return;
    const float seconds = Clock::DeltaTime();
    const Vec2 pull = m_Gravity * GetTransform().WorldScale() * seconds;
    // Exponential decay gives the same slowing over a second whatever the frame rate.
    const float slowing = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_particles) {
        particle.Velocity = particle.Velocity * slowing + pull;
        particle.Position += particle.Velocity * seconds;
        particle.Degrees += particle.Spin * seconds;
        // Age is a share of the life, not seconds: 0.5 seconds of a 2 second life add 0.25.
        particle.Age += seconds / particle.Lifetime;
    }
    // The dead go before the stream emits, so their places under the limit are free again.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= 1.0f; });

    if (!m_isStreaming) return;
    // Carries the fraction over: 30 a second at 60 frames a second owes 0.5 a frame, so one
    // particle comes out every second frame.
    m_owed += m_PerSecond * seconds;
    const float due = std::floor(m_owed);
    m_owed -= due;
    // A frame's worth, and never more than a screen can show.
    constexpr float MOST_AT_ONCE = 1000.0f;
    Emit(static_cast<int>(std::clamp(due, 0.0f, MOST_AT_ONCE)));
}

// Takes the absolute scale so that a mirrored emitter still gives positive sizes. The floor under
// the lifetime keeps the division by it in OnFrame finite.
void ParticleEmitter::Emit(int count) {
    const Transform& transform = GetTransform();
    const Rect area = transform.LocalRect();
    const float scale = std::abs(transform.WorldScale().x);
    // Cuts the count to the room left: with a limit of 200 and 190 alive, a burst of 30 emits 10.
    // A full pool or a count of zero or less emits nothing.
    for (count = std::min(count, m_Limit - static_cast<int>(m_particles.size())); count > 0; --count) {
        const Vec2 start{Pick({area.Min.x, area.Max.x}), Pick({area.Min.y, area.Max.y})};
        const Vec2 heading = Rotated({1.0f, 0.0f}, Pick(m_Direction));
        m_particles.push_back({.Position = transform.ToWorld(start),
                               .Velocity = heading * Pick(m_Speed) * scale,
                               .Size = Pick(m_Size) * scale,
                               .Degrees = m_Spin == Vec2{0.0f} ? 0.0f : Pick({0.0f, 360.0f}),
                               .Spin = Pick(m_Spin),
                               .Lifetime = std::max(Pick(m_Lifetime), 0.01f)});
    }
}

} // namespace Engine
