/*
 * Recolours the creature's trail from the current environment on each change of game mode. The
 * subscription lasts only while the component is enabled, and the first colour comes from OnStart.
 */
#include "Scripts/Game/CoreElements/PlayerAnimation.h"

#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(PlayerAnimation);

void PlayerAnimation::Describe(Fields<PlayerAnimation>& fields) {
    fields.Include<MovementAnimationBase>();
    fields.Add("m_LineRenderer", &PlayerAnimation::m_LineRenderer);
}

void PlayerAnimation::OnEnable() {
    GameManager::OnGameModeChange.Subscribe({this, &PlayerAnimation::UpdateTrailColor});
}

// The object and method pair must match the one given to Subscribe.
void PlayerAnimation::OnDisable() {
    GameManager::OnGameModeChange.Unsubscribe({this, &PlayerAnimation::UpdateTrailColor});
}

void PlayerAnimation::UpdateTrailColor() {
    const Color color = EnvironmentManager::Instance()->CurrentData().CreatureLineColor();
    m_LineRenderer->SetColors(color, color);
}

} // namespace Velmora::Games::Tidelorn::Game
