/*
 * Runs an opening by the clock, with the motion left to subclasses. Open stops the idle motion and
 * passes through the base class to PlayOpening, which starts the new motion and sound and sets a
 * real-time delay that ends in Finish.
 */
#include "Scripts/Game/Models/TimedOpening.h"

#include "Scripts/Game/Models/Reveal.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

void TimedOpening::Describe(Engine::Fields<TimedOpening>& fields) {
    fields.Add("m_particle", &TimedOpening::m_particle);
    fields.Add("m_glow", &TimedOpening::m_glow);
    fields.Add("m_glow2", &TimedOpening::m_glow2);
}

void TimedOpening::Open() {
    // Has to come first: after the base call it would stop the motion that Unfold has just
    // started.
    StandStill();
    OpenableModel::Open();
}

void TimedOpening::OnDisable() {
    StandStill();
    // The idle loop was stopped on opening, so at most one of the two is playing. An open model
    // without an open loop names the idle loop again, and SoundManager::Stop then finds nothing to
    // stop.
    StopLoop(IsOpen() && m_style.OpenLoop ? *m_style.OpenLoop : m_style.IdleLoop);
}

void TimedOpening::StartOpenLoop() const {
    if (m_style.OpenLoop) StartLoop(*m_style.OpenLoop);
}

void TimedOpening::PlayIdle() {
    Idle();
    StartLoop(m_style.IdleLoop);
}

void TimedOpening::PlayOpening() {
    Unfold();
    StopLoop(m_style.IdleLoop);
    PlaySound(m_style.Opening);
    Engine::Delay(m_style.Seconds, {this, &TimedOpening::Finish}, Engine::TimeBase::Real);
}

void TimedOpening::Finish() {
    Unveil();
    AnnounceOpened();
    Reveal::FadeParticles(*m_particle, m_style.ParticlesFadeSeconds);
}

} // namespace Velmora::Games::Tidelorn::Game
