/*
 * Runs a background creature from its first target to its end in a mouth. Initialize gives it a
 * model and a target, after which OnFrame steers it through the base class's Move, and a target
 * that is reached or given up is replaced by FindNextTarget. The evolution signals suspend the
 * steering. BeEaten hands the model over to the mouth, and Kill clears up when the swallowing
 * tweens end, or when the model vanishes before that.
 */
#include "Scripts/Game/CoreElements/CreatureController.h"

#include "Engine/Time/Random.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Enums/CreatureSize.h"
#include "Scripts/Game/CoreElements/BoundsState.h"
#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/CreatureMouth.h"
#include "Scripts/Game/CoreElements/RectExtensions.h"
#include "Scripts/Game/Manager/CreatureManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

/// How often a creature makes for the upper half while the panel covers the lower.
constexpr float UPPER_HALF_CHANCE = 0.25f;
constexpr float SHRINK_SECONDS = 2;
constexpr float GATHER_SECONDS = 1;

const BoundsState& Bounds() { return GameManager::Instance()->Bounds(); }

} // namespace

ENGINE_BEHAVIOUR(CreatureController);

void CreatureController::Describe(Fields<CreatureController>& fields) {
    fields.Include<MovementControllerBase>();
    fields.Add("m_DespawnSpeed", &CreatureController::m_DespawnSpeed);
    fields.Add("m_ShowGizmos", &CreatureController::m_ShowGizmos);
}

void CreatureController::Initialize(CreatureManager& creatureManager, const CreatureData& data, CreatureSize size) {
    m_creatureManager = &creatureManager;
    m_size = size;
    CreatureInfo& info = GetObject().Require<CreatureInfo>();
    // The info must hold the data before Model is asked for, since it looks the model up there.
    // Model throws for a species that has none.
    info.Initialize(data, *this);
    m_creatureModel = &info.Model().Instantiate(GetObject());
    m_creatureModel->GetTransform().SetLocalScale(SizeScale());
    m_creatureModel->RegisterCreatureInfo(info);
    m_moveTarget = FindNextTarget();
}

float CreatureController::SizeScale() const {
    return m_size == CreatureSize::Large ? 1.0f : m_size == CreatureSize::Medium ? 0.6f : 0.2f;
}

bool CreatureController::IsOnScreen() const {
    return Bounds().ScreenOptimalTollerance().Contains(GetTransform().Position());
}

bool CreatureController::IsTargetOnScreen() const { return Bounds().ScreenOptimalTollerance().Contains(m_moveTarget); }

Vec2 CreatureController::FindNextTarget() const {
    // A draw of 0.1 picks the rectangle that IsOnScreen tests, a draw of 0.6 the other one.
    const bool staysInSight = Random::Value() < UPPER_HALF_CHANCE;
    return RectHelper::RandomPoint(staysInSight ? Bounds().ScreenOptimalTollerance() : Bounds().ScreenTollerance());
}

void CreatureController::Shrink(CreatureSize size) {
    // The new size counts at once, while the body takes two seconds to follow.
    m_size = size;
    Tweens::Scale(m_creatureModel->GetTransform(), static_cast<float>(size) * 0.25f, SHRINK_SECONDS);
}

void CreatureController::BeEaten(CreatureMouth& source) {
    m_isEaten = true;
    m_creatureManager->RemoveCreature(*this);
    m_creatureModel->DisableHitbox();
    m_creatureModel->GetObject().SetParent(&source.GetObject(), true);

    Transform& body = m_creatureModel->GetTransform();
    // A Shrink may still be scaling this transform, and would pull against the swallowing.
    Tweens::Stop(body);
    // The model is now a child of the mouth, so a local position of zero is the mouth's own
    // origin.
    Tweens::MoveLocal(body, {}, m_DespawnSpeed);
    Tweens::Scale(body, 0.0f, m_DespawnSpeed).Then({this, &CreatureController::Kill});
}

void CreatureController::Kill() {
    GetObject().Destroy();
    // Once eaten, the model hangs under the mouth and not under this object, so it has to be
    // destroyed separately, unless it went with the mouth.
    if (m_creatureModel) m_creatureModel->GetObject().Destroy();
}

void CreatureController::OnDrawDebugLines(DebugLines& lines) const {
    if (m_ShowGizmos) DrawSteering(lines, 0.1f, Color{1, 0, 0} * (IsOnScreen() && IsTargetOnScreen() ? 1.0f : 0.5f));
}

void CreatureController::OnEnable() {
    // These signals are static and outlive the creature, so OnDisable has to remove the same two
    // pairs.
    GameManager::OnEvolutionStart.Subscribe({this, &CreatureController::OnEvolutionStart});
    GameManager::OnEvolutionEnd.Subscribe({this, &CreatureController::OnEvolutionEnd});
}

void CreatureController::OnDisable() {
    GameManager::OnEvolutionStart.Unsubscribe({this, &CreatureController::OnEvolutionStart});
    GameManager::OnEvolutionEnd.Unsubscribe({this, &CreatureController::OnEvolutionEnd});
}

void CreatureController::OnFrame() {
    // The mouth that was swallowing it is gone, and has taken the model along.
    if (m_isEaten && !m_creatureModel) return Kill();
    if (!m_isEvolution) Move();
}

void CreatureController::OnDestroy() {
    // An eaten creature was already taken off in BeEaten, so RemoveCreature is called for it a
    // second time here. The manager is null if Initialize never ran.
    if (m_creatureManager) m_creatureManager->RemoveCreature(*this);
}

void CreatureController::OnTargetReached() {
    m_moveTarget = FindNextTarget();
    ResetOverturn();
}

void CreatureController::OnEvolutionStart() {
    m_isEvolution = true;
    // With the centre at (0, 0), a creature at (4, 0) glides to (2, 0) within a second. Move is
    // held back meanwhile, as it would set the position too.
    Tweens::Move(GetTransform(), Lerp(GetTransform().Position(), Bounds().Screen().Center(), 0.5f), GATHER_SECONDS);
}

} // namespace Velmora::Games::Tidelorn::Game
