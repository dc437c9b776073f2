#include "Scripts/Game/CoreElements/PlayerController.h"

#include "Engine/Time/Random.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/CoreElements/CameraController.h"
#include "Scripts/Game/CoreElements/CreatureController.h"
#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/CreatureMouth.h"
#include "Scripts/Game/Effects/EvolveController.h"
#include "Scripts/Game/Manager/CreatureManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/InputManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

constexpr int TAP_PRIORITY = 10;
/// By speed level: idle, after a tap, in a drag. Left to itself it cruises and turns gently; a tap sends it off, and a
/// dragging finger is followed closely.
constexpr std::array SPEED_FACTORS{0.5f, 1.0f, 1.4f};
constexpr std::array TURN_FACTORS{0.8f, 2.5f, 4.0f};
/// The last creature towers over all the others, and it swims slowly and turns wide so that it looks as heavy as it is.
constexpr float LAST_CREATURE_SIZE = 6;
constexpr float LAST_CREATURE_SPEED = 0.5f;
constexpr float LAST_CREATURE_TURN = 0.25f;
/// Evolving, it hurries to the middle of the view, where the show takes place.
constexpr float EVOLVING_SPEED = 4;
constexpr float EVOLVING_TURN = 20;
/// Under the finger it must answer at once, and a hunter that has left the view or keeps circling its prey must break
/// off quickly.
constexpr float SHARP_TURN = 3;
constexpr float GROW_SECONDS = 2;
/// The hunt picks among this many of the best candidates, and looks this often whether its quarry is still in sight.
constexpr int HUNT_CHOICES = 5;
constexpr int HUNT_REVIEW_FRAMES = 60;

const BoundsState& Bounds() { return GameManager::Instance()->Bounds(); }

} // namespace

ENGINE_BEHAVIOUR(PlayerController);

void PlayerController::Describe(Fields<PlayerController>& fields) {
    fields.Include<MovementControllerBase>();
    fields.Add("m_EvolveController", &PlayerController::m_EvolveController);
    fields.Add("m_EvolveControllerWrapper", &PlayerController::m_EvolveControllerWrapper);
    fields.Add("m_SpeedScale", &PlayerController::m_SpeedScale);
    fields.Add("m_RotationSpeedScale", &PlayerController::m_RotationSpeedScale);
    fields.Add("m_SizeScale", &PlayerController::m_SizeScale);
    fields.Add("m_EvolutionSpeed", &PlayerController::m_EvolutionSpeed);
    fields.Add("m_TouchCooldown", &PlayerController::m_TouchCooldown);
    fields.Add("m_SprintLength", &PlayerController::m_SprintLength);
    fields.Add("m_SprintSpeedScale", &PlayerController::m_SprintSpeedScale);
    fields.Add("m_SprintRotationScale", &PlayerController::m_SprintRotationScale);
    fields.Add("m_SprintCurve", &PlayerController::m_SprintCurve);
    fields.Add("m_ShowGizmos", &PlayerController::m_ShowGizmos);
}

Vec2 PlayerController::MoveTarget() const {
    const bool isHunting = IsZero(m_moveTargetPosition) && m_moveTarget && AutoMove();
    return isHunting ? m_moveTarget->GetTransform().Position() : m_moveTargetPosition;
}

float PlayerController::Speed() const {
    const float speed = m_MoveSpeed * (1 + m_sprint * m_SprintSpeedScale) * (1 + CreatureSpeedData()) * SpeedScale() *
                        (IsLastCreature() ? LAST_CREATURE_SPEED : 1.0f);
    if (!m_evolution) return speed;
    // In its hurry it could step to and fro over the centre for ever, and the evolution would never go on.
    const float distance = glm::distance(GetTransform().Position(), MoveTarget());
    const float hurry = speed * EVOLVING_SPEED;
    return distance < hurry * Time::DeltaTime() ? distance / Time::DeltaTime() : hurry;
}

float PlayerController::RotationSpeed() const {
    const bool isCruising =
        AutoMove() && !IsOverturnEndangered() && Bounds().ScreenTollerance().Contains(GetTransform().Position());
    return m_RotationSpeed * (1 + m_sprint * m_SprintRotationScale) * (1 + CreatureSpeedData()) * RotationSpeedScale() *
           (m_evolution ? EVOLVING_TURN : 1.0f) * (IsLastCreature() ? LAST_CREATURE_TURN : 1.0f) *
           (isCruising ? 1.0f : SHARP_TURN);
}

bool PlayerController::AutoMove() { return GameState::IsInitialized() && GameState::Unlocks().IsAutomationUnlocked(); }

float PlayerController::CreatureSpeedData() const {
    return ClampedRow(m_creatureData.SpeedTable(), m_creatureValue ? m_creatureValue->SpeedLevel() : 0).Speed();
}

float PlayerController::SpeedScale() const {
    return m_SpeedScale * SPEED_FACTORS[static_cast<std::size_t>(m_speedLevel)];
}

float PlayerController::RotationSpeedScale() const {
    return m_RotationSpeedScale * TURN_FACTORS[static_cast<std::size_t>(m_speedLevel)];
}

bool PlayerController::OnWorldTap(Vec2 position) {
    if (!TrySteerTo(position, SpeedLevel::Tapped) || Time::TimeAsDouble() < m_touchCooldown) return false;
    m_touchCooldown = Time::TimeAsDouble() + m_TouchCooldown;
    m_sprintTime = 0;
    return true;
}

void PlayerController::OnWorldDrag(const UIDragEventArgs& drag) { TrySteerTo(drag.Position, SpeedLevel::Dragged); }

void PlayerController::FindNextTarget() {
    m_moveTarget = nullptr;
    m_moveTargetPosition = {};

    const CreatureManager& manager = *CreatureManager::Instance();
    const CreatureManager::Creatures& shoal = !manager.CreaturesLarge().empty()    ? manager.CreaturesLarge()
                                              : !manager.CreaturesMedium().empty() ? manager.CreaturesMedium()
                                                                                   : manager.CreaturesSmall();
    if (shoal.empty()) return;

    const Vec2 camera = GameManager::Instance()->CameraTransform().Position();
    m_huntRanking.clear();
    for (std::size_t i = 0; i < shoal.size(); ++i) {
        const CreatureController& prey = *shoal[i];
        m_huntRanking.push_back(
            {!prey.IsOnScreen(), !prey.IsTargetOnScreen(), glm::distance(prey.GetTransform().Position(), camera), i});
    }
    std::ranges::sort(m_huntRanking);
    m_moveTarget = shoal[m_huntRanking[Random::Range(0, std::min(HUNT_CHOICES, static_cast<int>(shoal.size())))].Index];
}

Task<> PlayerController::UpdateCreatureData() {
    const auto definition = co_await DefinitionStore::Require<CreatureDefinition>();
    // The creatures of an event are made on its first visit, which takes a moment.
    const auto active = [] {
        return GameStateCreatures::GetActiveEventCreature(GameManager::Instance()->EventNameIfOpen());
    };
    co_await Until([&] { return active() != nullptr; });

    m_creatureValue = active();
    m_creatureData = definition->GetCreatureById(m_creatureValue->Id());
    if (m_isInitialized && !m_evolution && m_sizeLevel != m_creatureValue->SizeLevel()) UpgradeSize();
    m_sizeLevel = m_creatureValue->SizeLevel();
}

float PlayerController::CalculateCreatureSize() const {
    return CalculateCreatureSize(ClampLevel(m_creatureData.SizeTable(), m_creatureValue->SizeLevel()),
                                 m_creatureValue->ProgressScale());
}

float PlayerController::CalculateCreatureSize(int sizeLevel, float progressScale) const {
    // Up the ladder a creature grows by half, and its size levels add almost as much again: growth shows with every
    // purchase and every evolution, and still leaves the creature room to swim.
    const float size = (progressScale + 2) * (static_cast<float>(sizeLevel + 1) * m_SizeScale + 1.5f) / 3;
    return IsLastCreature() ? size * LAST_CREATURE_SIZE : size;
}

void PlayerController::UpgradeSize() {
    Tweens::Scale(m_creatureModel->GetTransform(), CalculateCreatureSize(), GROW_SECONDS);
}

void PlayerController::Kill() {
    GetObject().Destroy();
    // The camera, the prey and the panels all wait for it.
    if (m_evolution) EndEvolution();
}

void PlayerController::OnDrawDebugLines(DebugLines& lines) const {
    if (m_ShowGizmos) DrawSteering(lines, 0.2f, {1, 0, 0});
}

void PlayerController::OnEnable() {
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &PlayerController::UpdateCreatureData});
    m_subscriptions.Add(InputManager::OnWorldTap, {this, &PlayerController::OnWorldTap}, TAP_PRIORITY);
    m_subscriptions.Add(InputManager::OnWorldDrag, {this, &PlayerController::OnWorldDrag});
    m_subscriptions.Add(InputManager::OnWorldDragEnd, {this, &PlayerController::OnWorldDragEnd});
    m_subscriptions.Add(GameManager::OnEvolutionStart, {this, &PlayerController::OnEvolutionStart});
}

void PlayerController::OnDisable() { m_subscriptions.Clear(); }

void PlayerController::OnFrame() {
    if (!m_isInitialized) return;
    UpdateSprint();
    Move();
    OnPlayerMove.Invoke(this, GetTransform().Position());
    if (!AutoMove()) return;

    if (m_evolution) {
        if (m_moveTarget) HeadForCenter();
        return;
    }
    const bool hasLostSight =
        Time::FrameCount() % HUNT_REVIEW_FRAMES == 0 && m_moveTarget && !m_moveTarget->IsOnScreen();
    if (hasLostSight || IsZero(MoveTarget())) FindNextTarget();
}

void PlayerController::OnTargetReached() {
    if (!m_evolution && AutoMove()) {
        FindNextTarget();
        ResetOverturn();
    } else if (!m_evolution) {
        m_moveTarget = nullptr;
    }
    m_moveTargetPosition = {};
}

void PlayerController::OnOverturned() {
    if (AutoMove()) {
        Log::Warning("Overturned - Finding Next Target");
        FindNextTarget();
    } else {
        Log::Warning("Overturned - Resetting Target");
        m_moveTarget = nullptr;
        m_moveTargetPosition = {};
    }
    ResetOverturn();
}

Task<> PlayerController::Initialize() {
    co_await UpdateCreatureData();
    m_creatureModel = &CreatureInfo::ModelOf(m_creatureData).Instantiate(GetObject());
    m_creatureModel->GetTransform().SetLocalScale(CalculateCreatureSize());
    m_isInitialized = true;
    if (AutoMove()) FindNextTarget();
}

bool PlayerController::IsLastCreature() const { return m_creatureValue && m_creatureValue->Id() == CREATURE_MAX_ID; }

bool PlayerController::TrySteerTo(Vec2 position, SpeedLevel level) {
    if (!m_isInitialized || m_evolution || !Bounds().IsStatic()) return false;
    m_moveTarget = nullptr;
    m_moveTargetPosition = position;
    m_speedLevel = level;
    return true;
}

void PlayerController::UpdateSprint() {
    if (m_sprintTime >= m_SprintLength) m_sprintTime.reset();
    m_sprint = m_sprintTime ? m_SprintCurve.Evaluate(*m_sprintTime / m_SprintLength) : 0;
    if (m_sprintTime) *m_sprintTime += Time::DeltaTime();
}

void PlayerController::OnEvolutionStart(const EvolutionEventArgs& evolution) {
    m_evolution = evolution;
    HeadForCenter();
    Evolve(evolution);
}

void PlayerController::HeadForCenter() {
    m_moveTarget = nullptr;
    // The very centre may be the origin, which would mean no target.
    m_moveTargetPosition = Bounds().Screen().Center() + Random::InsideUnitCircle() * 0.001f;
}

Task<> PlayerController::Evolve(EvolutionEventArgs evolution) {
    constexpr int FULL_GROWN = 3;
    constexpr float GATHER_SECONDS = 1;
    constexpr float GATHERED = 0.8f;
    co_await Until([this] { return m_isInitialized; });
    // The old body swells to its full size while the whole creature draws in: it gathers itself before the burst.
    Transform& oldBody = m_creatureModel->GetTransform();
    Tweens::Stop(oldBody);
    Tweens::Scale(oldBody, CalculateCreatureSize(FULL_GROWN, m_creatureValue->ProgressScaleBefore()), GATHER_SECONDS);
    Tweens::Scale(GetTransform(), GATHERED, GATHER_SECONDS);
    co_await Seconds(GATHER_SECONDS);
    co_await Until([this] { return IsZero(MoveTarget()); });
    if (!m_evolution) co_return;
    GameManager::Instance()->PlayEvolutionAnimation(evolution.From, evolution.To);

    CreatureModel& newModel = CreatureInfo::ModelOf(m_creatureData).Instantiate(GetObject());
    newModel.GetObject().GetInChildren<CreatureMouth>()->OnEvolutionStart();
    newModel.GetTransform().SetLocalScale(0.0f);
    const float size = CalculateCreatureSize();
    Tweens::Scale(newModel.GetTransform(), size, m_EvolutionSpeed).Eased(Ease::InOutBack);
    // The body alone carries the size, as when the creature is made afresh, so the whole only comes back from drawing
    // in: scaled to the size as well, it would be drawn at the size squared until the next start.
    Tweens::Scale(GetTransform(), 1.0f, m_EvolutionSpeed).Eased(Ease::InOutBack);

    m_EvolveControllerWrapper->GetObject().SetActive(true);
    m_EvolveControllerWrapper->SetLocalScale(size);
    m_EvolveController->PlayEvolveAnimation();

    Tweens::Scale(oldBody, 0.0f, m_EvolutionSpeed)
        .Eased(Ease::InOutBack)
        .Then({this, [this, &newModel] {
                   std::exchange(m_creatureModel, &newModel)->GetObject().Destroy();
                   m_sizeLevel = m_creatureValue->SizeLevel();
                   m_EvolveControllerWrapper->GetObject().SetActive(false);
                   if (m_evolution) EndEvolution();
               }});
}

void PlayerController::EndEvolution() {
    const EvolutionEventArgs evolution = *std::exchange(m_evolution, std::nullopt);
    GameManager::Instance()->EndEvolution(evolution.From, evolution.To);
}

} // namespace Velmora::Games::Tidelorn::Game
