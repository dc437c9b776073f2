/*
 * Lets one body serve as either eater or prey, and pays out the energy for a bite. A new model has
 * its mouth on and its hitbox off; RegisterCreatureInfo swaps them and gives it the look of prey.
 * When the player's model eats, Eat works out the worth of the prey, credits it and then tells the
 * listeners of OnEat.
 */
#include "Scripts/Game/CoreElements/CreatureModel.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Args/EatArgs.h"
#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

using Numbers::Resource;

namespace {

/// A bite is worth this many feedings, and never less than this much energy.
constexpr int BITE_FACTOR = 4;

// Without an info, as before the player's first meal, the mode is Default.
ORM::GameMode ModeOf(const CreatureInfo* info) {
    return info && info->Event() != Core::EventName::None ? ORM::GameMode::Event : ORM::GameMode::Default;
}

} // namespace

ENGINE_BEHAVIOUR(CreatureModel);

Signal<EatArgs> CreatureModel::OnEat;

void CreatureModel::Describe(Fields<CreatureModel>& fields) {
    fields.Add("m_spriteRenderer", &CreatureModel::m_spriteRenderer);
    fields.Add("m_MouthRef", &CreatureModel::m_MouthRef);
    fields.Add("m_HitboxRef", &CreatureModel::m_HitboxRef);
    fields.Add("m_PreyMaterial", &CreatureModel::m_PreyMaterial);
    fields.Add("m_PreySortingLayer", &CreatureModel::m_PreySortingLayer);
}

CreatureModel& CreatureModel::Instantiate(Object& parent) const {
    return Template::Of(GetObject()).Instantiate<CreatureModel>(&parent);
}

ORM::GameMode CreatureModel::TargetGameMode() const { return ModeOf(CreatureInfo()); }

// The type needs its Game:: here, because the member function CreatureInfo hides the class name.
void CreatureModel::RegisterCreatureInfo(Game::CreatureInfo& creatureInfo) {
    m_creatureInfo = &creatureInfo;
    m_MouthRef->SetActive(false);
    m_HitboxRef->SetActive(true);
    for (WorldRenderer* renderer : GetObject().GetAllInChildren<WorldRenderer>()) {
        renderer->SetMaterial(m_PreyMaterial);
        renderer->SetSortingLayer(m_PreySortingLayer);
    }
}

void CreatureModel::Eat(Game::CreatureInfo& creatureInfo) {
    // Set before TargetGameMode is asked, so that the energy goes to the mode of this prey and not
    // of the last one.
    m_creatureInfo = &creatureInfo;
    const Resource food = CalculateFood(&creatureInfo);
    ResourceManager::Instance()->AddEnergy(food, TargetGameMode());
    OnEat.Invoke(this, {GetTransform().Position(), m_creatureInfo, food, TargetGameMode()});
}

Resource CreatureModel::CalculateFood(const Game::CreatureInfo* creatureInfo) {
    Numbers::HugeNumber amount;
    if (creatureInfo) {
        Guard([&] {
            const Core::Modifier multiplier = ModifierStore::Instance()->GetEnergyFeedMultiplier(ModeOf(creatureInfo));
            // A species without a food table makes value() throw; Guard keeps that from ending the
            // meal, and amount stays zero.
            amount = multiplier.ModifyValue(creatureInfo->Food().value().Amount()) * BITE_FACTOR;
        });
    }
    // A modified food amount of 10 gives 40; an amount still at zero gives 4.
    return {Numbers::ResourceType::Energy, amount.IsZero() ? BITE_FACTOR : amount};
}

void CreatureModel::OnCreate() {
    m_animator = GetObject().Get<Engine::Animator>();
    m_MouthRef->SetActive(true);
    m_HitboxRef->SetActive(false);
    // The counter is shared by all models, so each new one gets an order one higher than the last,
    // and no two that overlap have the same one from here.
    m_spriteRenderer->SetSortingOrder(s_layer++);
}

// Ends the scaling and swallowing that CreatureController runs on this transform.
void CreatureModel::OnDisable() { Tweens::Stop(GetTransform()); }

} // namespace Velmora::Games::Tidelorn::Game
