/*
 * Flies a star that can be tapped along a straight path and ends the flight in one of two ways. A
 * tap stops it, plays the burst and then opens the reward; the end of the path, the start of an
 * evolution or the change to Prestige shrinks it away without one. Both ways clear m_isActive
 * first, so whichever comes first shuts out the other.
 */
#include "Scripts/Game/Environment/RandomClickable.h"

#include "Engine/Time/Random.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/CoreElements/BoundsState.h"
#include "Scripts/Game/CoreElements/RectExtensions.h"
#include "Scripts/Game/Environment/ShootingStar.h"
#include "Scripts/Game/Manager/ClickableManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/InputManager.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

constexpr int TAP_PRIORITY = 20;
/// The whole path, as a multiple of the way to the point in view.
constexpr float PATH_LENGTH = 2.5f;
constexpr float LEAVE_SECONDS = 0.5f;

} // namespace

ENGINE_BEHAVIOUR(RandomClickable);

void RandomClickable::Describe(Fields<RandomClickable>& fields) {
    fields.Add("m_ShootingStar", &RandomClickable::m_ShootingStar);
    fields.Add("m_Speed", &RandomClickable::m_Speed);
    fields.Add("m_Border", &RandomClickable::m_Border);
    fields.Add("m_ClickRadius", &RandomClickable::m_ClickRadius);
    fields.Add("m_ShowGizmos", &RandomClickable::m_ShowGizmos);
}

void RandomClickable::MoveToRandomPosition() {
    if (!m_isActive) return;
    const BoundsState& bounds = GameManager::Instance()->Bounds();
    const auto& regions = bounds.SpawnRegions();
    // At least one spawn region must exist, because the pick indexes the list directly.
    m_startPosition = RectHelper::RandomPoint(regions[Random::Range(0, static_cast<int>(regions.size()))]);
    // Growing by a negative border shrinks the view, so the point lies inside it.
    m_screenPosition = RectHelper::RandomPoint(bounds.Screen().Grown(Vec2{-m_Border}));
    // From (-10, 0) through (0, 0) the path ends at (15, 0), well past the point in view.
    m_endPosition = m_startPosition + (m_screenPosition - m_startPosition) * PATH_LENGTH;

    GetTransform().SetPosition(m_startPosition);
    // The duration counts just the way to the point in view. With 10 units to it and a speed of
    // 0.5, the flight takes 20 seconds for all 25 units, and the easing makes it slow at both
    // ends.
    Tweens::Move(GetTransform(), m_endPosition, glm::distance(m_startPosition, m_screenPosition) / m_Speed)
        .Eased(Ease::InOutSine)
        .Then({this, &RandomClickable::Disapear});
}

void RandomClickable::Disapear() {
    // The exchange lets one caller through, so a second reason to leave neither restarts the
    // shrinking nor touches a star that was caught.
    if (!std::exchange(m_isActive, false)) return;
    m_ShootingStar->Disapear();
    // The flight has to stop before the shrinking starts: a later stop on the same transform would
    // end the shrinking too, and with it the call that destroys the object.
    Tweens::Stop(GetTransform());
    Tweens::Scale(GetTransform(), 0.0f, LEAVE_SECONDS).Eased(Ease::InOutSine).Then({&GetObject(), &Object::Destroy});
}

void RandomClickable::OnDrawDebugLines(DebugLines& lines) const {
    if (!m_ShowGizmos) return;
    lines.SetColor({1, 1, 0});
    lines.Line(m_startPosition, m_endPosition);
    lines.Circle(GetTransform().Position(), m_ClickRadius);
}

void RandomClickable::OnEnable() {
    m_subscriptions.Add(InputManager::OnWorldTap, {this, &RandomClickable::OnWorldTap}, TAP_PRIORITY);
    m_subscriptions.Add(GameManager::OnEvolutionStart, {this, &RandomClickable::OnEvolutionStart});
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, &RandomClickable::OnGameModeChange});
}

void RandomClickable::OnWorldTap(Vec2 position) {
    if (!m_isActive || glm::distance(position, GetTransform().Position()) > m_ClickRadius) return;
    // Cleared before the burst, so that a second tap cannot ask for the reward again while the
    // burst is still playing.
    m_isActive = false;
    Tweens::Stop(GetTransform());
    m_ShootingStar->ShootingStarActivate({this, &RandomClickable::OpenReward});
}

void RandomClickable::OnGameModeChange(const GameModeChangeEventArgs& change) {
    if (change.To == ORM::GameMode::Prestige) Disapear();
}

void RandomClickable::OpenReward() {
    // After this call the method uses the managers alone and no member of the star.
    GetObject().Destroy();
    ModalManager::Instance()->ShowRandomClickableModal(ClickableManager::Instance()->Agent());
}

} // namespace Velmora::Games::Tidelorn::Game
