#include "Scripts/Game/CoreElements/CreatureBody.h"

#include "Engine/Time/Clock.h"
#include "Scripts/Game/CoreElements/MovementAnimationBase.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

/// A creature that heads nearly straight up or down keeps the side that it has up.
constexpr float ROLL_THRESHOLD = 0.2f;
/// Half way through a roll a body is seen edge on, and still has some thickness.
constexpr float THINNEST = 0.25f;
constexpr float RESTING_EFFORT = 0.45f;
constexpr float GREATEST_EFFORT = 3;
/// The share of the gap to the effort that the speed asks for which is closed each second.
constexpr float EFFORT_RESPONSE = 6;
constexpr float PALEST = 0.38f;

} // namespace

ENGINE_BEHAVIOUR(CreatureBody);

void CreatureBody::Describe(Fields<CreatureBody>& fields) {
    fields.Add("m_Animator", &CreatureBody::m_Animator);
    fields.Add("m_Sprite", &CreatureBody::m_Sprite);
    fields.Add("m_Halo", &CreatureBody::m_Halo);
    fields.Add("m_Curl", &CreatureBody::m_Curl);
    fields.Add("m_CruisingSpeed", &CreatureBody::m_CruisingSpeed);
    fields.Add("m_RollsPerSecond", &CreatureBody::m_RollsPerSecond);
    fields.Add("m_IsSideView", &CreatureBody::m_IsSideView);
}

void CreatureBody::OnStart() {
    m_lastPosition = GetTransform().Position();
    m_haloAlpha = m_Halo->Tint().a;
    m_roll = WantedRoll();
    // Any number does that differs between creatures, so that a shoal does not beat in time.
    m_Sprite->SetPhase(glm::fract(m_lastPosition.x * 7 + m_lastPosition.y * 13));
}

void CreatureBody::OnLateFrame() {
    const float seconds = Clock::DeltaTime();
    if (seconds <= 0) return;

    const Vec2 position = GetTransform().Position();
    const float pace = glm::distance(std::exchange(m_lastPosition, position), position) / seconds / m_CruisingSpeed;
    m_effort = Lerp(m_effort, std::clamp(std::sqrt(pace), RESTING_EFFORT, GREATEST_EFFORT), EFFORT_RESPONSE * seconds);
    m_Sprite->SetEffort(m_effort);

    const float rollStep = 2 * m_RollsPerSecond * seconds;
    m_roll += std::clamp(WantedRoll() - m_roll, -rollStep, rollStep);
    GetTransform().SetLocalScale({1, std::copysign(std::max(std::abs(m_roll), THINNEST), m_roll)});

    // The turn force is left as it was when a creature stops, but a body at rest straightens.
    const float turn =
        m_Animator->GetFloat(MovementAnimationBase::TURN_PARAMETER) * InverseLerp(RESTING_EFFORT, 0.8f, m_effort);
    m_Sprite->SetCurl(turn * m_Curl * m_roll);

    const float size = m_Animator->GetTransform().LocalScale().x;
    m_Sprite->SetTint(Color{}.WithAlpha(Lerp(PALEST, 1.0f, size * size)));
    m_Halo->SetTint(Color{}.WithAlpha(m_haloAlpha * Clamp01(size * size)));
}

float CreatureBody::WantedRoll() const {
    if (!m_IsSideView) return 1;
    const float rightwards = std::cos(GetTransform().Rotation() * DEGREES_TO_RADIANS);
    return std::copysign(1.0f, std::abs(rightwards) > ROLL_THRESHOLD ? rightwards : m_roll);
}

} // namespace Velmora::Games::Tidelorn::Game
