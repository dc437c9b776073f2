#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/GameMode.h"
#include "Scripts/ORM/IModel.h"

namespace Velmora::Games::Tidelorn::Game {

class CreatureInfo;
struct EatArgs;

/// The body of one species. It starts as the player's, with a mouth, and trades that for a hitbox when it becomes prey.
class CreatureModel final : public SuperBehaviour, public ORM::IModel {
public:
    static Signal<EatArgs> OnEat;

    static void Describe(Engine::Fields<CreatureModel>& fields);

    /// A live model of the same species.
    CreatureModel& Instantiate(Engine::Object& parent) const;

    /// For prey its own; for the player, that of the last meal.
    Game::CreatureInfo* CreatureInfo() const { return m_creatureInfo.Get(); }
    Engine::Animator* Animator() const { return m_animator.Get(); }
    ORM::GameMode TargetGameMode() const;

    /// Makes it prey.
    void RegisterCreatureInfo(Game::CreatureInfo& creatureInfo);
    void DisableHitbox() { m_HitboxRef->SetActive(false); }

    void Eat(Game::CreatureInfo& creatureInfo);
    /// What a bite of that creature is worth. Never nothing, whatever goes wrong.
    static Numbers::Resource CalculateFood(const Game::CreatureInfo* creatureInfo);

private:
    void OnCreate() override;
    void OnDisable() override;

    static inline int s_layer = 0;

    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Game::CreatureInfo> m_creatureInfo;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    Engine::Ref<Engine::Object> m_MouthRef;
    Engine::Ref<Engine::Object> m_HitboxRef;
    Engine::Material* m_PreyMaterial = nullptr;
    int m_PreySortingLayer = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
