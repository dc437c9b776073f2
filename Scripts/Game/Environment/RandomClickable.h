#pragma once

#include "Engine/Render/DebugLines.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

class ShootingStar;
struct GameModeChangeEventArgs;

/// A shooting star's flight across the view. A tap on it opens its reward.
class RandomClickable final : public SuperBehaviour, public Engine::IDrawsDebugLines {
public:
    static void Describe(Engine::Fields<RandomClickable>& fields);

    void MoveToRandomPosition();
    /// A star that has been caught stays, since its reward is owed.
    void Disapear();

    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { MoveToRandomPosition(); }
    void OnWorldTap(Engine::Vec2 position);
    void OnGameModeChange(const GameModeChangeEventArgs& change);
    void OnEvolutionStart() { Disapear(); }
    void OpenReward();

    ORM::Subscriptions m_subscriptions;
    /// It is neither caught nor leaving.
    bool m_isActive = true;
    Engine::Vec2 m_startPosition{};
    Engine::Vec2 m_screenPosition{};
    Engine::Vec2 m_endPosition{};
    Engine::Ref<ShootingStar> m_ShootingStar;
    float m_Speed = 0.5f;
    /// The path passes through a point at least this far inside the view.
    float m_Border = 1;
    float m_ClickRadius = 0.5f;
    bool m_ShowGizmos = true;
};

} // namespace Velmora::Games::Tidelorn::Game
