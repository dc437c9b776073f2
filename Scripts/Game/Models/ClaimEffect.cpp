/*
 * Gives claimed rewards a shared opening in three steps. Gather shows the particles and glows and
 * swells the icon, Climax follows when the swelling ends, and Settle fades the particles and
 * announces the model as open. Settle is not reached from here: a subclass must call it once its
 * own icon motion ends.
 */
#include "Scripts/Game/Models/ClaimEffect.h"

#include "Scripts/Game/Models/Reveal.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Tweens;

void ClaimEffect::Describe(Engine::Fields<ClaimEffect>& fields) {
    fields.Add("m_Icon", &ClaimEffect::m_Icon);
    fields.Add("m_particle", &ClaimEffect::m_particle);
    fields.Add("m_particle2", &ClaimEffect::m_particle2);
    fields.Add("m_glow", &ClaimEffect::m_glow);
    fields.Add("m_glow2", &ClaimEffect::m_glow2);
}

void ClaimEffect::OnEnable() { Icon().SetLocalScale(Icon().LocalScale() * 0.5f); }

void ClaimEffect::OnDisable() { Reveal::StopAll(GetObject()); }

void ClaimEffect::Gather(std::string_view trigger, float alpha) {
    // Ends the idle motion that a subclass put on the icon. A subclass must therefore add its own
    // icon tweens after calling Gather, or they would be stopped here too.
    Tweens::Stop(Icon());
    Reveal::ShowParticles(*m_particle, alpha);
    Reveal::ShowParticles(*m_particle2, 0.7f);
    Reveal::Burst(*m_particle, trigger);
    Reveal::Bloom(*m_glow, Reveal::INNER_HALO);
    Reveal::Bloom(*m_glow2, Reveal::OUTER_HALO);
    Tweens::Scale(Icon(), 1.75f, 1.0f).Eased(Ease::InOutBack).Then({this, &ClaimEffect::Climax});
}

void ClaimEffect::Climax() {
    Tweens::Scale(Icon(), 1.0f, 0.75f).Eased(Ease::InOutBack);
    Reveal::Burst(*m_particle2);
}

// The wait matches the default fade of 0.5 seconds, but counts in real time.
void ClaimEffect::Settle() {
    Reveal::FadeParticles(*m_particle);
    Reveal::FadeParticles(*m_particle2);
    Engine::Delay(0.5, {this, &ClaimEffect::AnnounceOpened}, Engine::TimeBase::Real);
}

} // namespace Velmora::Games::Tidelorn::Game
