/*
 * Fits a background creature into the shared steering: the base class reads the target and the
 * speeds through the overrides, and calls back when the target is reached or the creature keeps
 * circling it. Initialize has to come first, because it supplies the model, the manager and the
 * first target. A mouth ends the creature through BeEaten, which leads to Kill.
 */
#pragma once

#include "Scripts/Core/Enums/CreatureSize.h"
#include "Scripts/Game/CoreElements/MovementControllerBase.h"

namespace Velmora::Games::Tidelorn::Core {
struct CreatureData;
}

namespace Velmora::Games::Tidelorn::Game {

class CreatureManager;
class CreatureMouth;

/// A background creature: it wanders about the view until it is eaten.
class CreatureController final : public MovementControllerBase, public Engine::IDrawsDebugLines {
public:
    static void Describe(Engine::Fields<CreatureController>& fields);

    void Initialize(CreatureManager& creatureManager, const Core::CreatureData& data, Core::CreatureSize size);

    Engine::Vec2 MoveTarget() const override { return m_moveTarget; }
    float Speed() const override { return m_MoveSpeed; }
    float RotationSpeed() const override { return m_RotationSpeed; }

    Core::CreatureSize Size() const { return m_size; }
    float SizeScale() const;
    bool IsOnScreen() const;
    bool IsTargetOnScreen() const;

    Engine::Vec2 FindNextTarget() const;
    void Shrink(Core::CreatureSize size);
    void BeEaten(CreatureMouth& source);
    void Kill();

    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTargetReached() override;
    // A target that it circles without reaching is dropped for another, just as if it had arrived.
    void OnOverturned() override { OnTargetReached(); }
    void OnEvolutionStart();
    void OnEvolutionEnd() { m_isEvolution = false; }

    bool m_isEvolution = false;
    bool m_isEaten = false;
    // Zero until Initialize, which Move takes for no target.
    Engine::Vec2 m_moveTarget{};
    Engine::Ref<CreatureManager> m_creatureManager;
    Core::CreatureSize m_size = Core::CreatureSize::Small;
    // The length in seconds of the swallowing tweens, so a greater value is slower.
    float m_DespawnSpeed = 0.5f;
    bool m_ShowGizmos = false;
};

} // namespace Velmora::Games::Tidelorn::Game
