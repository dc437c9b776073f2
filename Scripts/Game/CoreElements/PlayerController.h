#pragma once

#include "Engine/Animation/Curve.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Game/Args/EvolutionEventArgs.h"
#include "Scripts/Game/CoreElements/MovementControllerBase.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Core {
class Creature;
}

namespace Velmora::Games::Tidelorn::Game {

class CreatureController;
class EvolveController;
struct UIDragEventArgs;

/// The player's creature. It swims to taps and drags, hunts by itself once automation is unlocked, grows with its size
/// level and plays out its evolutions.
class PlayerController final : public MovementControllerBase, public Engine::IDrawsDebugLines {
public:
    /// The last creature, which is vast and slow.
    static constexpr int CREATURE_MAX_ID = 55;

    static inline Signal<Engine::Vec2> OnPlayerMove;

    static void Describe(Engine::Fields<PlayerController>& fields);

    Engine::Vec2 MoveTarget() const override;
    float Speed() const override;
    float RotationSpeed() const override;

    int CreatureId() const { return m_creatureData.Id(); }
    static bool AutoMove();
    float CreatureSpeedData() const;
    float SpeedScale() const;
    float RotationSpeedScale() const;
    bool IsSprinting() const { return m_sprint > 0; }

    /// True if the tap starts a sprint.
    bool OnWorldTap(Engine::Vec2 position);
    void OnWorldDrag(const UIDragEventArgs& drag);
    void OnWorldDragEnd() { m_speedLevel = SpeedLevel::Idle; }

    void FindNextTarget();
    Engine::Task<> UpdateCreatureData();
    float CalculateCreatureSize() const;
    float CalculateCreatureSize(int sizeLevel, float progressScale) const;
    void UpgradeSize();
    void Kill();

    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

private:
    enum class SpeedLevel { Idle, Tapped, Dragged };

    /// A candidate of the hunt. The least is the best.
    struct Rank {
        bool IsOffScreen;
        bool IsLeaving;
        float Distance;
        std::size_t Index;

        auto operator<=>(const Rank&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;
    void OnTargetReached() override;
    void OnOverturned() override;

    Engine::Task<> Initialize();
    bool IsLastCreature() const;
    bool TrySteerTo(Engine::Vec2 position, SpeedLevel level);
    void UpdateSprint();
    void OnEvolutionStart(const EvolutionEventArgs& evolution);
    void HeadForCenter();
    Engine::Task<> Evolve(EvolutionEventArgs evolution);
    void EndEvolution();

    ORM::Subscriptions m_subscriptions;
    Engine::Ref<EvolveController> m_EvolveController;
    Engine::Ref<Engine::Transform> m_EvolveControllerWrapper;
    Engine::Ref<CreatureController> m_moveTarget;
    Engine::Vec2 m_moveTargetPosition{};
    Core::CreatureData m_creatureData;
    std::shared_ptr<Core::Creature> m_creatureValue;
    bool m_isInitialized = false;
    int m_sizeLevel = -1;
    double m_touchCooldown = -1;
    float m_sprint = 0;
    /// How long the sprint has run, while one does.
    std::optional<float> m_sprintTime;
    /// The one that is being played out.
    std::optional<EvolutionEventArgs> m_evolution;
    SpeedLevel m_speedLevel = SpeedLevel::Idle;
    /// Kept between hunts only for its storage.
    std::vector<Rank> m_huntRanking;
    float m_SpeedScale = 0.25f;
    float m_RotationSpeedScale = 0.25f;
    float m_SizeScale = 0.25f;
    float m_EvolutionSpeed = 2;
    float m_TouchCooldown = 1;
    float m_SprintLength = 1;
    float m_SprintSpeedScale = 4;
    float m_SprintRotationScale = 4;
    Engine::Curve m_SprintCurve;
    bool m_ShowGizmos = true;
};

} // namespace Velmora::Games::Tidelorn::Game
