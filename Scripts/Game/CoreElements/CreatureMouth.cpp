/*
 * Turns a touch between the mouth and a prey's trigger into a meal. Food reports the touch, the
 * prey is told that it is eaten, and the mouth's own model then collects the energy. During an
 * evolution touches are ignored.
 */
#include "Scripts/Game/CoreElements/CreatureMouth.h"

#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/Food.h"
#include "Scripts/Game/Debug/GizmoHelper.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(CreatureMouth);

void CreatureMouth::Describe(Fields<CreatureMouth>& fields) {
    fields.Add("m_creatureModel", &CreatureMouth::m_creatureModel);
    fields.Add("m_ShowGizmos", &CreatureMouth::m_ShowGizmos);
}

void CreatureMouth::OnFoodEnter(Food* food) {
    CreatureInfo* prey = food ? food->CreatureInfo() : nullptr;
    // A model that was never registered as prey has no info, and is passed over.
    if (!prey || m_isEvolution) return;
    m_isColliding = true;
    // This only starts the swallowing; the prey's object lasts until the tweens end, so Eat can
    // still read its info.
    prey->BeEaten(*this);
    m_creatureModel->Eat(*prey);
}

void CreatureMouth::OnDrawDebugLines(DebugLines& lines) const {
    if (!m_ShowGizmos) return;
    lines.SetColor({1, m_isColliding ? 0.5f : 1.0f, 0});
    GizmoHelper::DrawTrigger(lines, GetObject().Require<Trigger>());
}

void CreatureMouth::OnEnable() {
    GameManager::OnEvolutionStart.Subscribe({this, &CreatureMouth::OnEvolutionStart});
    GameManager::OnEvolutionEnd.Subscribe({this, &CreatureMouth::OnEvolutionEnd});
}

void CreatureMouth::OnDisable() {
    GameManager::OnEvolutionStart.Unsubscribe({this, &CreatureMouth::OnEvolutionStart});
    GameManager::OnEvolutionEnd.Unsubscribe({this, &CreatureMouth::OnEvolutionEnd});
}

} // namespace Velmora::Games::Tidelorn::Game
