#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Render/BendingSprite.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Poses a model's sprite by the way it moves: it curls into turns, beats faster at speed, rolls to keep its back up,
/// and pales when it is small, as if far away.
class CreatureBody final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<CreatureBody>& fields);

private:
    void OnStart() override;
    void OnLateFrame() override;
    float WantedRoll() const;

    Engine::Vec2 m_lastPosition{};
    float m_effort = 1;
    float m_haloAlpha = 0;
    /// 1 as drawn, -1 mirrored.
    float m_roll = 1;
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::BendingSprite> m_Sprite;
    Engine::Ref<Engine::SpriteRenderer> m_Halo;
    /// Degrees at the hardest turn.
    float m_Curl = 60;
    /// The speed at which it strokes at the sprite's own rate.
    float m_CruisingSpeed = 0.6f;
    float m_RollsPerSecond = 2.5f;
    /// Off for a creature drawn from above, which has no wrong way up.
    bool m_IsSideView = true;
};

} // namespace Velmora::Games::Tidelorn::Game
