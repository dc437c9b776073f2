#pragma once

#include <array>

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {
class CreatureAgent;
}

namespace Velmora::Games::Tidelorn::Game::UI {

/// The evolve button: the player's creature in a ring of pips, one for each size and speed level. Once all are lit and
/// the price can be paid, the pips give way to turning rings.
class EvolutionControl final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<EvolutionControl>& fields);

    void Init(CreatureAgent& agent);
    /// Releases the agent.
    void Release();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    bool IsClickable() const override { return m_enabled; }

private:
    /// The pips of one kind of level.
    struct Pips {
        static void Describe(Engine::Fields<Pips>& fields);

        /// Pops those that the level has just passed in, or out.
        void Show(int level, float seconds);
        void Reset(int level);
        void Shrink(float seconds);
        void Restore(float seconds);

        std::array<Engine::Ref<Engine::Transform>, 3> Images;
        size_t Reached = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void UpdateVisuals();
    bool CanEvolve() const;
    void EvolutionUnlocked();
    void EvolutionLocked();
    void StartTurning();
    void StopTurning();
    /// The unit of all its animations.
    float Beat() const { return m_AnimationRotationSpeed / 20.0f; }

    Engine::Ref<CreatureAgent> m_creatureAgent;
    bool m_enabled = false;
    Engine::Timer m_ringDelay;
    Engine::Timer m_pipDelay;

    /// The looks before the levels are complete, after, and on top of that while the price can be paid.
    Engine::Ref<Engine::Transform> m_DefaultTransform;
    Engine::Ref<Engine::Transform> m_ActiveTransform;
    Engine::Ref<Engine::Transform> m_EnabledTransform;
    Engine::Ref<Engine::Image> m_Icon;
    Pips m_PalletSpeed;
    Pips m_PalletSize;
    Engine::Ref<CustomText> m_UpgradeCost;
    /// The price's text, and what it says instead for the last creature, which evolves no further.
    Engine::LocalizedText m_UpgradeCostText;
    Engine::LocalizedText m_LastCreatureText;
    Engine::Ref<Engine::Transform> m_AnimationContainer;
    Engine::Ref<Engine::Transform> m_AnimationLevel_1;
    Engine::Ref<Engine::Transform> m_AnimationLevel_2;
    /// Optional, and stands still.
    Engine::Ref<Engine::Transform> m_AnimationLevel_3;
    /// Half the seconds of one turn.
    float m_AnimationRotationSpeed = 10.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
