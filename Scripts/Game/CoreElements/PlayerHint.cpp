/*
 * Keeps a marker at the edge of the view while the player's creature is off screen. Each move the
 * player reports settles whether the marker is needed and, if so, where it goes. One flag for
 * sight and one for the game mode together decide whether it is active, so neither cause undoes
 * the other.
 */
#include "Scripts/Game/CoreElements/PlayerHint.h"

#include "Scripts/Core/Sections/Creature.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/CoreElements/BoundsState.h"
#include "Scripts/Game/CoreElements/PlayerController.h"
#include "Scripts/Game/CoreElements/RectExtensions.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

ENGINE_BEHAVIOUR(PlayerHint);

void PlayerHint::Describe(Fields<PlayerHint>& fields) {
    fields.Add("m_Hint", &PlayerHint::m_Hint);
    fields.Add("m_CreatureSprite", &PlayerHint::m_CreatureSprite);
    fields.Add("m_Border", &PlayerHint::m_Border);
    fields.Add("m_Tollerance", &PlayerHint::m_Tollerance);
    fields.Add("m_Scale", &PlayerHint::m_Scale);
}

// Without a creature or a sprite store the former picture stays until a later call.
void PlayerHint::UpdateSprite() {
    const auto creature = GameStateCreatures::GetActiveEventCreature(GameManager::Instance()->EventNameIfOpen());
    const ORM::ISpriteStore* sprites = ORM::Store::Sprite();
    if (creature && sprites) m_CreatureSprite->SetSprite(sprites->GetCreatureIcon(creature->Id()));
}

void PlayerHint::SetPosition(Vec2 position) {
    const Rect& view = GameManager::Instance()->Bounds().ScreenOptimal();
    const Vec2 toView = RectHelper::Clamp(view, position) - position;
    Transform& hint = m_Hint->GetTransform();
    hint.SetPosition(RectHelper::Clamp(view.Grown(Vec2{-m_Border}), position));
    // With the defaults of 0.2 the scale is 0 at a distance of 0.2 from the view, 0.5 at 0.3 and 1
    // at 0.4.
    hint.SetLocalScale(InverseLerp(m_Tollerance, m_Tollerance + m_Scale, glm::length(toView)));
    // The angle leads from the creature back into the view: one straight out to the right gives
    // 180 degrees.
    hint.SetRotation(std::atan2(toView.y, toView.x) * RADIANS_TO_DEGREES);
    m_CreatureSprite->GetTransform().SetRotation(0);
}

void PlayerHint::OnEnable() {
    m_subscriptions.Add(PlayerController::OnPlayerMove, {this, &PlayerHint::OnPlayerMove});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &PlayerHint::UpdateSprite});
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, &PlayerHint::OnGameModeChange});
}

void PlayerHint::OnDisable() { m_subscriptions.Clear(); }

void PlayerHint::OnPlayerMove(Vec2 position) {
    const bool isOutOfSight = !GameManager::Instance()->Bounds().Screen().Contains(position);
    // The sprite and the active state are touched only when sight changes, not on every move.
    if (std::exchange(m_isVisible, isOutOfSight) != isOutOfSight) {
        if (isOutOfSight) UpdateSprite();
        SetHidden(!isOutOfSight);
    }
    if (isOutOfSight) SetPosition(position);
}

void PlayerHint::OnGameModeChange(const GameModeChangeEventArgs& change) {
    // Being separate from m_hidden, this flag leaves the sight state intact, so the hint can
    // return after Prestige.
    m_gameModeHidden = change.To == ORM::GameMode::Prestige;
    if (change.From == ORM::GameMode::Event || change.To == ORM::GameMode::Event) UpdateSprite();
    UpdateVisibility();
}

void PlayerHint::SetHidden(bool isHidden) {
    m_hidden = isHidden;
    UpdateVisibility();
}

} // namespace Velmora::Games::Tidelorn::Game
