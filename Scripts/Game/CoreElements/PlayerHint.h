#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

struct GameModeChangeEventArgs;

/// Marks, at the edge of the view, where the player's creature is while it is out of sight.
class PlayerHint final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<PlayerHint>& fields);

    /// The creature is out of sight.
    bool IsVisible() const { return m_isVisible; }
    bool IsHidden() const { return m_hidden || m_gameModeHidden; }

    void Show() { SetHidden(false); }
    void Hide() { SetHidden(true); }
    void UpdateVisibility() { m_Hint->SetActive(!IsHidden()); }
    void UpdateSprite();
    void SetPosition(Engine::Vec2 position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Hide(); }
    void OnPlayerMove(Engine::Vec2 position);
    void OnGameModeChange(const GameModeChangeEventArgs& change);
    void SetHidden(bool isHidden);

    ORM::Subscriptions m_subscriptions;
    bool m_isVisible = false;
    bool m_hidden = false;
    bool m_gameModeHidden = false;
    Engine::Ref<Engine::Object> m_Hint;
    Engine::Ref<Engine::SpriteRenderer> m_CreatureSprite;
    float m_Border = 0.2f;
    float m_Tollerance = 0.2f;
    float m_Scale = 0.2f;
};

} // namespace Velmora::Games::Tidelorn::Game
