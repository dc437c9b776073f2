/*
 * Follows one creature agent and redraws the button whenever that agent reports a change. Init
 * attaches the agent and Release detaches it; in between, UpdateVisuals compares the new state
 * with m_enabled and starts the unlocked or locked animation only when it flips. The animations
 * share Beat as their unit, which is 0.5 seconds at the default speed of 10. Two timers hold the
 * delayed steps: one for the second ring to move, one for the shrinking of the pips.
 */
#include "Scripts/Game/UI/Controls/EvolutionControl.h"

#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Game/Agents/CreatureAgent.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Engine::Ease;
using Engine::Tweens;

ENGINE_BEHAVIOUR(EvolutionControl);

void EvolutionControl::Describe(Engine::Fields<EvolutionControl>& fields) {
    fields.Add("m_DefaultTransform", &EvolutionControl::m_DefaultTransform);
    fields.Add("m_ActiveTransform", &EvolutionControl::m_ActiveTransform);
    fields.Add("m_EnabledTransform", &EvolutionControl::m_EnabledTransform);
    fields.Add("m_Icon", &EvolutionControl::m_Icon);
    fields.Add("m_PalletSpeed", &EvolutionControl::m_PalletSpeed);
    fields.Add("m_PalletSize", &EvolutionControl::m_PalletSize);
    fields.Add("m_UpgradeCost", &EvolutionControl::m_UpgradeCost);
    fields.Add("m_UpgradeCostText", &EvolutionControl::m_UpgradeCostText);
    fields.Add("m_LastCreatureText", &EvolutionControl::m_LastCreatureText);
    fields.Add("m_AnimationContainer", &EvolutionControl::m_AnimationContainer);
    fields.Add("m_AnimationLevel_1", &EvolutionControl::m_AnimationLevel_1);
    fields.Add("m_AnimationLevel_2", &EvolutionControl::m_AnimationLevel_2);
    fields.Add("m_AnimationLevel_3", &EvolutionControl::m_AnimationLevel_3);
    fields.Add("m_AnimationRotationSpeed", &EvolutionControl::m_AnimationRotationSpeed);
}

void EvolutionControl::Init(CreatureAgent& agent) {
    // Besides dropping the former agent, this brings m_enabled back to false, so the UpdateVisuals
    // below starts the unlocked animation afresh if the new creature can evolve already.
    Release();
    m_creatureAgent = &agent;
    agent.OnChange.Subscribe({this, &EvolutionControl::UpdateVisuals});
    // The pips jump to the new agent's levels here, so the Show calls in UpdateVisuals find
    // nothing left to animate.
    m_PalletSpeed.Reset(agent.CreatureSpeedLevel());
    m_PalletSize.Reset(agent.CreatureSizeLevel());
    UpdateVisuals();
}

void EvolutionControl::Release() {
    // Called for its unsubscription, and before the pointer is cleared, because without an agent
    // it does nothing.
    OnDisable();
    m_creatureAgent = nullptr;
    // The exchange makes a second Release harmless to the animation: only a button that was
    // enabled turns back.
    if (std::exchange(m_enabled, false)) EvolutionLocked();
}

void EvolutionControl::OnPointerClick(const Engine::PointerEvent&) {
    if (!m_creatureAgent || !m_creatureAgent->IsEvolutionAvailable()) return PlaySound(SoundName::UI_DisabledClick);
    m_creatureAgent->Evolve();
    PlaySound(SoundName::UI_EvolveClick);
    CountActionClick();
}

void EvolutionControl::OnEnable() {
    if (m_creatureAgent) m_creatureAgent->OnChange.Subscribe({this, &EvolutionControl::UpdateVisuals});
}

void EvolutionControl::OnDisable() {
    if (m_creatureAgent) m_creatureAgent->OnChange.Unsubscribe({this, &EvolutionControl::UpdateVisuals});
}

// Needs an agent, which it dereferences unchecked. That holds because the subscription is made
// only with an agent and removed before the pointer is cleared.
void EvolutionControl::UpdateVisuals() {
    const CreatureAgent& agent = *m_creatureAgent;
    m_Icon->SetSprite(agent.CreatureSprite());
    const Engine::LocalizedText& costText = agent.IsLastCretaure() ? m_LastCreatureText : m_UpgradeCostText;
    // The text is replaced only when it switches between the price and the last creature's
    // wording; the value in it is filled in each time.
    if (m_UpgradeCost->Text().Reference() != costText.Reference()) m_UpgradeCost->SetText(costText);
    m_UpgradeCost->SetValue("value", Core::ResourceExtensions::ToStringSync(agent.EvolutionCost()) + "[e]");
    m_DefaultTransform->GetObject().SetActive(!agent.IsEvolutionAvailable());
    m_ActiveTransform->GetObject().SetActive(agent.IsEvolutionAvailable());
    m_EnabledTransform->GetObject().SetActive(CanEvolve());
    // Only a change of state starts an animation. Repeated reports while the price stays
    // affordable leave the rings turning undisturbed.
    const bool wasEnabled = std::exchange(m_enabled, CanEvolve());
    if (m_enabled && !wasEnabled) EvolutionUnlocked();
    if (!m_enabled && wasEnabled) EvolutionLocked();

    // Show comes after the locked animation, so Restore still worked with the old count. When
    // levels fall from 3 to 0, Restore starts to grow three pips back, then Show stops those
    // tweens and scales the pips to nothing.
    m_PalletSpeed.Show(agent.CreatureSpeedLevel(), Beat());
    m_PalletSize.Show(agent.CreatureSizeLevel(), Beat());
    m_PalletSpeed.Images.front()->GetObject().SetActive(!agent.IsLastCretaure());
}

bool EvolutionControl::CanEvolve() const {
    return m_creatureAgent->IsEvolutionAvailable() && m_creatureAgent->CanAffordEvolution();
}

void EvolutionControl::EvolutionUnlocked() {
    StartTurning();
    Tweens::Rotate(*m_AnimationLevel_1, -75.0f, 2.0f * Beat());
    // The second ring starts a beat late but takes one beat where the first takes two, so both
    // arrive together after two beats, one second by default.
    m_ringDelay.Once(Beat(), {this, [this] { Tweens::Rotate(*m_AnimationLevel_2, -45.0f, Beat()); }},
                     Engine::TimeBase::Game);
}

void EvolutionControl::EvolutionLocked() {
    StopTurning();
    Tweens::Stop(*m_AnimationLevel_2);
    Tweens::Rotate(*m_AnimationLevel_2, 0.0f, Beat() / 2.0f);
    // The way back runs in reverse order: the second ring returns in half a beat, and only then
    // does the first take its full beat.
    m_ringDelay.Once(Beat() / 2.0f, {this, [this] { Tweens::Rotate(*m_AnimationLevel_1, 0.0f, Beat()); }},
                     Engine::TimeBase::Game);
}

void EvolutionControl::StartTurning() {
    const auto shrinkPips = [this] {
        m_PalletSpeed.Shrink(Beat());
        m_PalletSize.Shrink(Beat());
    };
    // Two beats give a newly lit pip time for its pop, which lasts one, and let the rings arrive
    // before the pips shrink.
    m_pipDelay.Once(2.0f * Beat(), {this, shrinkPips}, Engine::TimeBase::Real);
    Tweens::Stop(*m_AnimationContainer);
    Tweens::Spin(*m_AnimationContainer, -360.0f, 2.0f * m_AnimationRotationSpeed);
}

void EvolutionControl::StopTurning() {
    // Otherwise a lock within the first two beats would be followed by the delayed shrink, undoing
    // Restore.
    m_pipDelay.Stop();
    Tweens::Stop(*m_AnimationContainer);
    // Brings the angle into -180 to 180, so that the ring takes the short way home: -450 becomes
    // -90, and -270 becomes 90.
    m_AnimationContainer->SetLocalRotation(std::remainder(m_AnimationContainer->LocalRotation(), 360.0f));
    Tweens::Rotate(*m_AnimationContainer, 0.0f, Beat()).Eased(Ease::Linear);
    m_PalletSpeed.Restore(Beat());
    m_PalletSize.Restore(Beat());
}

void EvolutionControl::Pips::Describe(Engine::Fields<Pips>& fields) { fields.Add("Images", &Pips::Images); }

void EvolutionControl::Pips::Show(int level, float seconds) {
    // The level is raised to 0 before the cast, since a negative number would turn into a huge
    // size_t, and then limited to the number of pips.
    const size_t before = std::exchange(Reached, std::min(static_cast<size_t>(std::max(level, 0)), Images.size()));
    // Only the pips between the old and the new count move: from 1 to 3, those at index 1 and 2
    // pop in; from 3 to 1, the same two pop out. An equal count leaves the loop empty.
    for (size_t i = std::min(before, Reached); i < std::max(before, Reached); ++i) {
        Tweens::Stop(*Images[i]);
        Tweens::Scale(*Images[i], i < Reached ? 1.0f : 0.0f, seconds).Eased(Ease::OutBack);
    }
}

void EvolutionControl::Pips::Reset(int level) {
    Show(level, 0.0f);
    // Show touches only the pips it passes, so each one is set here outright, whatever scale it
    // had before.
    for (size_t i = 0; i < Images.size(); ++i) {
        Tweens::Stop(*Images[i]);
        Images[i]->SetLocalScale(i < Reached ? 1.0f : 0.0f);
    }
}

void EvolutionControl::Pips::Shrink(float seconds) {
    Tweens::Scale(*Images[0], 0.0f, seconds);
    Tweens::Scale(*Images[1], 0.0f, seconds);
    // The third pip stays visible at half size and takes twice as long as the two that vanish.
    Tweens::Scale(*Images[2], 0.5f, 2.0f * seconds);
}

void EvolutionControl::Pips::Restore(float seconds) {
    // Pips beyond the reached level are left alone. Stopping first ends a shrink that may still be
    // running.
    for (size_t i = 0; i < Reached; ++i) {
        Tweens::Stop(*Images[i]);
        Tweens::Scale(*Images[i], 1.0f, seconds);
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
