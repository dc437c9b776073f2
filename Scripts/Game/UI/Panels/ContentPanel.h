#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The glass behind the screens, which fades in as the panel opens, and the grip at its top. An ascend hides both
/// until the game opens up again.
class ContentPanel final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ContentPanel>& fields);

    /// From 0, closed, to 1, open.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    void UpdateVisibility();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnReset();
    void OnUpdatedUnlocks();
    void SetOverride(float alpha);

    float m_alpha = 1.0f;
    float m_alphaOverride = 1.0f;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::CanvasGroup> m_Background;
    Engine::Ref<Engine::CanvasGroup> m_Handle;
    Engine::Ref<Engine::Transform> m_HandleTransform;
    float m_HandleAlphaFull = 0.25f;
    float m_HandleAlphaEmpty = 0.75f;
    float m_HandleAlphaFullYPos = -44.0f;
    float m_HandleAlphaEmptyYPos = -36.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
