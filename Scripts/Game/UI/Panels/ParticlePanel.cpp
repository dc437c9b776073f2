/*
 * Moves the particle system to the spot on the screen where the creature takes each bite, for as
 * long as the panel is enabled.
 */
#include "Scripts/Game/UI/Panels/ParticlePanel.h"

#include "Engine/Render/Camera.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ParticlePanel);

void ParticlePanel::Describe(Engine::Fields<ParticlePanel>& fields) {
    fields.Add("m_ParticleAttractor", &ParticlePanel::m_ParticleAttractor);
    fields.Add("m_ParticleSystem", &ParticlePanel::m_ParticleSystem);
    fields.Add("m_AttractorTarget", &ParticlePanel::m_AttractorTarget);
}

void ParticlePanel::OnEnable() { CreatureModel::OnEat.Subscribe({this, &ParticlePanel::OnEat}); }

// The signal belongs to the class and not to one creature, so the panel has to take itself off it.
void ParticlePanel::OnDisable() { CreatureModel::OnEat.Unsubscribe({this, &ParticlePanel::OnEat}); }

void ParticlePanel::OnEat(const EatArgs& bite) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || Core::SystemManager::IsEnergySavingMode()) return;
    // The bite's position goes through the camera to become a place on the screen.
    m_ParticleSystem->GetTransform().SetPosition(camera->ToScreen(bite.Position));
}

} // namespace Velmora::Games::Tidelorn::Game::UI
