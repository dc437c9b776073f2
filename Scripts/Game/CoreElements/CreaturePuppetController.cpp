/*
 * Leads a swimmer round its waypoints, with the speed and the scale of the current one. OnStart
 * evens out the lists and, after a delay, sets the first target; from then on each arrival or
 * overturn calls Next. One index selects from all three lists, so they must be equally long.
 */
#include "Scripts/Game/CoreElements/CreaturePuppetController.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(CreaturePuppetController);

void CreaturePuppetController::Describe(Fields<CreaturePuppetController>& fields) {
    fields.Include<MovementControllerBase>();
    fields.Add("m_creatureModel", &CreaturePuppetController::m_creatureModel);
    fields.Add("m_Scale", &CreaturePuppetController::m_Scale);
    fields.Add("m_ScaleSpeed", &CreaturePuppetController::m_ScaleSpeed);
    fields.Add("m_StartDelay", &CreaturePuppetController::m_StartDelay);
    fields.Add("m_TeleportToStart", &CreaturePuppetController::m_TeleportToStart);
    fields.Add("m_IgnoreOverturn", &CreaturePuppetController::m_IgnoreOverturn);
    fields.Add("m_Path", &CreaturePuppetController::m_Path);
    fields.Add("m_PathSpeeds", &CreaturePuppetController::m_PathSpeeds);
    fields.Add("m_PathScales", &CreaturePuppetController::m_PathScales);
    fields.Add("m_ShowGizmos", &CreaturePuppetController::m_ShowGizmos);
    fields.Add("OnNext", &CreaturePuppetController::OnNext);
}

void CreaturePuppetController::Next() {
    if (m_Path.empty()) return;
    // After the last waypoint it wraps: with three of them, index 2 is followed by 0.
    m_currentPathIndex = (m_currentPathIndex + 1) % m_Path.size();
    HeadForWaypoint();
    OnNext.Invoke(this, static_cast<int>(m_currentPathIndex));
}

void CreaturePuppetController::OnDrawDebugLines(DebugLines& lines) const {
    if (m_ShowGizmos) DrawSteering(lines, 0.1f, {1, 0, 0});
}

void CreaturePuppetController::OnStart() {
    // The target then stays zero, so Move returns before Speed could look into an empty list.
    if (m_Path.empty()) return Log::Error("Path is empty!");

    const auto fitToPath = [this](std::vector<float>& values, std::string_view name, float standard) {
        if (values.size() == m_Path.size()) return;
        Log::Warning("Path and Path {} must be the same length!", name);
        // The whole list is replaced, not just filled up: three speeds for four waypoints become
        // four times the standard.
        values.assign(m_Path.size(), standard);
    };
    fitToPath(m_PathSpeeds, "Speeds", m_MoveSpeed);
    fitToPath(m_PathScales, "Scales", m_Scale);

    // Placed on waypoint 0, it counts as having arrived at its first step, and goes on to index 1
    // if there is one.
    if (m_TeleportToStart) {
        GetTransform().SetPosition(m_Path.front()->Position());
        GetTransform().SetRotation(m_Path.front()->Rotation());
    }
    // Until the delay is over the target is zero, and the swimmer waits.
    Delay(m_StartDelay, {this, &CreaturePuppetController::HeadForWaypoint}, TimeBase::Real);
}

void CreaturePuppetController::OnOverturned() {
    if (m_IgnoreOverturn) return;
    // Clears the count even if a path of one waypoint leads back to the same target.
    ResetOverturn();
    Next();
}

void CreaturePuppetController::HeadForWaypoint() {
    m_moveTarget = m_Path.at(m_currentPathIndex)->Position();
    // Scale reads the current index, so Next moves the index before it calls this.
    Tweens::Scale(GetTransform(), Scale(), m_ScaleSpeed);
}

} // namespace Velmora::Games::Tidelorn::Game
