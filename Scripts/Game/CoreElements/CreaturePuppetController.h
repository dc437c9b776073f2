#pragma once

#include <vector>

#include "Scripts/Game/CoreElements/MovementControllerBase.h"

namespace Velmora::Games::Tidelorn::Game {

/// A scripted swimmer that goes round a loop of waypoints, each with a speed and a size of its own.
class CreaturePuppetController final : public MovementControllerBase, public Engine::IDrawsDebugLines {
public:
    static void Describe(Engine::Fields<CreaturePuppetController>& fields);

    Engine::Vec2 MoveTarget() const override { return m_moveTarget; }
    float Speed() const override { return m_PathSpeeds.at(m_currentPathIndex); }
    float RotationSpeed() const override { return m_RotationSpeed; }
    float Scale() const { return m_PathScales.at(m_currentPathIndex); }

    void Next();

    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

    /// The index of each new waypoint.
    UISignal<int> OnNext;

private:
    void OnStart() override;
    void OnFrame() override { Move(); }
    void OnTargetReached() override { Next(); }
    void OnOverturned() override;
    void HeadForWaypoint();

    Engine::Vec2 m_moveTarget{};
    std::size_t m_currentPathIndex = 0;
    float m_Scale = 1;
    float m_ScaleSpeed = 0.1f;
    float m_StartDelay = 0;
    bool m_TeleportToStart = false;
    bool m_IgnoreOverturn = false;
    std::vector<Engine::Ref<Engine::Transform>> m_Path;
    std::vector<float> m_PathSpeeds;
    std::vector<float> m_PathScales;
    bool m_ShowGizmos = false;
};

} // namespace Velmora::Games::Tidelorn::Game
