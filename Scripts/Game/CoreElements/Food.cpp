/*
 * Passes the touches of a prey's trigger on to the mouth that it meets, and tells that mouth which
 * creature it has caught.
 */
#include "Scripts/Game/CoreElements/Food.h"

#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/CreatureMouth.h"
#include "Scripts/Game/Debug/GizmoHelper.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

CreatureMouth* MouthOf(const Trigger& trigger) {
    // Other triggers give null, and both handlers then do nothing.
    return trigger.GetObject().Tag() == CreatureMouth::TAG ? trigger.GetObject().Get<CreatureMouth>() : nullptr;
}

} // namespace

ENGINE_BEHAVIOUR(Food);

void Food::Describe(Fields<Food>& fields) { fields.Add("m_creatureModel", &Food::m_creatureModel); }

// Null until the model is registered as prey, which the mouth checks.
Game::CreatureInfo* Food::CreatureInfo() const { return m_creatureModel->CreatureInfo(); }

void Food::OnTriggerEnter(Trigger& other) {
    if (CreatureMouth* mouth = MouthOf(other); mouth && IsRunning()) mouth->OnFoodEnter(this);
}

void Food::OnTriggerExit(Trigger& other) {
    // Unlike entering, this does not ask for IsRunning, so the mouth's colliding flag is still
    // cleared.
    if (CreatureMouth* mouth = MouthOf(other)) mouth->OnFoodExit(this);
}

void Food::OnDrawDebugLines(DebugLines& lines) const {
    lines.SetColor({0.5f, 0.5f, 0, 0.7f});
    GizmoHelper::DrawTrigger(lines, GetObject().Require<Trigger>());
}

} // namespace Velmora::Games::Tidelorn::Game
