#pragma once

#include <optional>

#include "Scripts/Game/Models/OpenableModel.h"
#include "Scripts/Game/Sound/SoundName.h"

namespace Velmora::Games::Tidelorn::Game {

/// A reveal that idles with a sound in a loop, and whose opening takes a length of real time of its own: the opening
/// sound plays at its start, and at its end the particles fade and the model counts as open.
class TimedOpening : public OpenableModel {
public:
    static void Describe(Engine::Fields<TimedOpening>& fields);

    float OpenDuration() const final { return m_style.Seconds; }
    /// Called again, it only brings the model to a standstill.
    void Open() final;

protected:
    struct Style {
        /// The length of the opening, in real seconds.
        float Seconds;
        SoundName IdleLoop;
        SoundName Opening;
        /// What the open model plays in a loop, from `StartOpenLoop`.
        std::optional<SoundName> OpenLoop;
        float ParticlesFadeSeconds = 0.5f;
    };

    explicit TimedOpening(const Style& style) : m_style(style) {}

    void OnDisable() override;
    /// Stops what moves: when the model is opened or disabled.
    virtual void StandStill() = 0;
    /// The idle's motion, while its sound plays.
    virtual void Idle() = 0;
    /// The opening's motion, while its sound plays.
    virtual void Unfold() = 0;
    /// The opening's end, just before the model counts as open.
    virtual void Unveil() {}
    void StartOpenLoop() const;

    Engine::Ref<Engine::Object> m_particle;
    /// The halo about the opened model, for an opening that has one, and the rays behind it, which all have.
    Engine::Ref<Engine::Object> m_glow;
    Engine::Ref<Engine::Object> m_glow2;

private:
    void PlayIdle() final;
    void PlayOpening() final;
    void Finish();

    Style m_style;
};

} // namespace Velmora::Games::Tidelorn::Game
