/*
 * Blends the background and the handle from two factors: m_alpha, set from outside, and
 * m_alphaOverride, which a reset drops to 0 and an unlock update can raise to 1. Both setters end
 * in UpdateVisibility, which works everything out anew, so neither factor disturbs the other.
 */
#include "Scripts/Game/UI/Panels/ContentPanel.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ContentPanel);

void ContentPanel::Describe(Engine::Fields<ContentPanel>& fields) {
    fields.Add("m_Background", &ContentPanel::m_Background);
    fields.Add("m_Handle", &ContentPanel::m_Handle);
    fields.Add("m_HandleTransform", &ContentPanel::m_HandleTransform);
    fields.Add("m_HandleAlphaFull", &ContentPanel::m_HandleAlphaFull);
    fields.Add("m_HandleAlphaEmpty", &ContentPanel::m_HandleAlphaEmpty);
    fields.Add("m_HandleAlphaFullYPos", &ContentPanel::m_HandleAlphaFullYPos);
    fields.Add("m_HandleAlphaEmptyYPos", &ContentPanel::m_HandleAlphaEmptyYPos);
}

void ContentPanel::SetAlpha(float alpha) {
    m_alpha = alpha;
    UpdateVisibility();
}

void ContentPanel::UpdateVisibility() {
    // With the default values and m_alpha at 0.5, the handle sits at -40 with an alpha of 0.5. An
    // override of 0.5 then halves both, to -20 and 0.25, so the handle moves as it fades.
    const float handleY = Engine::Lerp(m_HandleAlphaEmptyYPos, m_HandleAlphaFullYPos, m_alpha);
    m_Background->SetAlpha(m_alphaOverride * m_alpha);
    m_Handle->SetAlpha(m_alphaOverride * Engine::Lerp(m_HandleAlphaEmpty, m_HandleAlphaFull, m_alpha));
    m_HandleTransform->SetAnchoredPosition({0.0f, m_alphaOverride * handleY});
}

void ContentPanel::OnEnable() {
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &ContentPanel::OnReset});
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, &ContentPanel::OnUpdatedUnlocks});
}

void ContentPanel::OnReset() {
    // A fade still running would overwrite the 0 on its next step, so it is stopped first.
    Engine::Tweens::Stop(*this);
    SetOverride(0.0f);
}

void ContentPanel::OnUpdatedUnlocks() {
    if (!Core::GameState::Unlocks().IsNavigationUnlocked() && m_alphaOverride > 0.0f) return;
    Engine::Tweens::Value(*this, m_alphaOverride, 1.0f, 0.5f, [this](float alpha) { SetOverride(alpha); });
}

void ContentPanel::SetOverride(float alpha) {
    m_alphaOverride = alpha;
    UpdateVisibility();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
