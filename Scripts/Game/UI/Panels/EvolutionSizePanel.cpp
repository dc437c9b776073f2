/*
 * Fades a size readout in when an evolution starts, runs it from the old size to the new one
 * during the animation, and fades it out at the end. OnEvolutionStart has to come before
 * OnEvolutionAnimation, as it stores the two sizes.
 */
#include "Scripts/Game/UI/Panels/EvolutionSizePanel.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Engine::Ease;
using Engine::Tweens;

ENGINE_BEHAVIOUR(EvolutionSizePanel);

void EvolutionSizePanel::Describe(Engine::Fields<EvolutionSizePanel>& fields) {
    fields.Add("m_Size", &EvolutionSizePanel::m_Size);
}

void EvolutionSizePanel::OnEnable() {
    m_subscriptions.Add(GameManager::OnEvolutionStart, {this, &EvolutionSizePanel::OnEvolutionStart});
    m_subscriptions.Add(GameManager::OnEvolutionAnimation, {this, &EvolutionSizePanel::OnEvolutionAnimation});
    m_subscriptions.Add(GameManager::OnEvolutionEnd, {this, [this] { FadeLater(1.0f / 3.0f, 0.0f, 0.5f); }});
}

// Invisible until the first evolution fades it in.
void EvolutionSizePanel::OnStart() { GetObject().Require<Engine::CanvasGroup>().SetAlpha(0.0f); }

void EvolutionSizePanel::OnEvolutionStart(const EvolutionEventArgs& evolution) {
    FadeLater(0.2f, 1.0f, 0.7f);
    // back() and front() need a filled table. If either is empty, the sizes stay as they were,
    // though the fade is already under way.
    if (evolution.From.SizeTable().empty() || evolution.To.SizeTable().empty()) return;
    m_SizeNow = evolution.From.SizeTable().back().Size();
    m_SizeNext = evolution.To.SizeTable().front().Size();
    m_Size->SetResource(m_SizeNow, true);
}

void EvolutionSizePanel::OnEvolutionAnimation() {
    // Going from 10 to 30, t = 0.25 shows 15 and t = 1 shows 30.
    const auto show = [this](float t) { m_Size->SetResource(m_SizeNow + (m_SizeNext - m_SizeNow) * t, true); };
    Tweens::Run(*this, 1.6f, show).Eased(Ease::InOutSine);
}

void EvolutionSizePanel::FadeLater(float delay, float alpha, float seconds) {
    const auto fade = [this, alpha, seconds] {
        Tweens::Fade(GetObject().Require<Engine::CanvasGroup>(), alpha, seconds).Eased(Ease::InOutSine);
    };
    m_fadeDelay.Once(delay, {this, fade}, Engine::TimeBase::Game);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
