/*
 * Shows and hides the prestige view as the game mode changes, and keeps its map in step with the
 * camera. A drag never moves the map directly: it becomes a camera move, and the camera's own
 * signal comes back through SetMapPosition. The agent is made once in OnStart, and its two signals
 * drive Init and UpdateDisplay. Every subscription sits in one collection that OnDisable empties,
 * so OnEnable has to rebuild the whole set.
 */
#include "Scripts/Game/Manager/PrestigeManager.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/CoreElements/CameraController.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Input/UIDragHandler.h"
#include "Scripts/Game/UI/Items/PrestiegeItem.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(PrestigeManager);

void PrestigeManager::Describe(Engine::Fields<PrestigeManager>& fields) {
    fields.Add("m_Canvas", &PrestigeManager::m_Canvas);
    fields.Add("m_PrestiegeCanvasGroup", &PrestigeManager::m_PrestiegeCanvasGroup);
    fields.Add("m_Map", &PrestigeManager::m_Map);
    fields.Add("m_PrestiegeItems", &PrestigeManager::m_PrestiegeItems);
    fields.Add("m_ResetButton", &PrestigeManager::m_ResetButton);
    fields.Add("m_HelpButton", &PrestigeManager::m_HelpButton);
    fields.Add("m_HelpCanvasGroup", &PrestigeManager::m_HelpCanvasGroup);
    fields.Add("m_Wrapper", &PrestigeManager::m_Wrapper);
    fields.Add("m_DragHandler", &PrestigeManager::m_DragHandler);
}

float PrestigeManager::DragScale() {
    return Core::GameState::Settings().IsEnergySavingMode() ? DRAG_SCALE / 2 : DRAG_SCALE;
}

void PrestigeManager::OnEnable() {
    m_subscriptions.Add(m_DragHandler->OnUIDrag, {this, &PrestigeManager::OnUIDrag});
    m_subscriptions.Add(m_DragHandler->OnUIDragEnd, {this, &PrestigeManager::OnUIDragEnd});
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, &PrestigeManager::OnGameModeChange});
    m_subscriptions.Add(CameraController::OnCameraMoveRelative, {this, &PrestigeManager::SetMapPosition});
    m_subscriptions.Add(m_ResetButton->OnClick, {this, &PrestigeManager::OpenResetModal});
    m_subscriptions.Add(m_HelpButton->OnClick, {this, &PrestigeManager::OnToggleHelpWindow});
    // On the first enable there is no agent yet, and OnStart observes it later. On a later one the
    // agent's subscriptions went with the rest and must be added again.
    if (m_prestigeAgent) ObserveAgent();
}

void PrestigeManager::OnStart() {
    // Tries again every 0.1 seconds until the game manager exists. The agent stays null in the
    // meantime.
    if (!GameManager::Exists()) return Engine::Delay(0.1, {this, &PrestigeManager::OnStart}, Engine::TimeBase::Game);

    const bool isShown = GameManager::CurrentMode() == ORM::GameMode::Prestige;
    m_Canvas->SetEnabled(isShown);
    m_PrestiegeCanvasGroup->SetAlpha(isShown ? 1.0f : 0.0f);
    m_PrestiegeCanvasGroup->SetTakesInput(isShown);

    m_prestigeAgent = std::make_unique<PrestigeAgent>();
    ObserveAgent();
    m_Wrapper->SetOffsetMin({m_Wrapper->OffsetMin().x, UI::UIManager::Instance()->ContentHeightMin()});
    // A player who has never reset finds the help open.
    m_isHelpWindowOpen = Core::GameState::Stats().TotalResets() == 0;
    m_HelpCanvasGroup->SetAlpha(m_isHelpWindowOpen ? 1.0f : 0.0f);
}

void PrestigeManager::ObserveAgent() {
    m_subscriptions.Add(m_prestigeAgent->OnInit, {this, &PrestigeManager::Init});
    m_subscriptions.Add(m_prestigeAgent->OnChange, {this, &PrestigeManager::UpdateDisplay});
}

void PrestigeManager::Init() {
    // Items and upgrades are paired by index. Upgrades beyond the last item stay undisplayed,
    // while an item beyond the last upgrade makes at() fail.
    for (size_t i = 0; i < m_PrestiegeItems.size(); ++i) {
        m_PrestiegeItems[i]->Init(m_prestigeAgent->PrestigeItems().at(i));
    }
    UpdateDisplay();
}

void PrestigeManager::UpdateDisplay() {
    // A mode change can call this before OnStart has made the agent.
    if (!m_prestigeAgent) return;
    m_ResetButton->SetResourceCost(m_prestigeAgent->ResetReward());
    // A reward of 0.001 or less counts as none.
    m_ResetButton->SetIsDisabled(m_prestigeAgent->ResetReward() <= 0.001f);
}

void PrestigeManager::OnGameModeChange(const GameModeChangeEventArgs& change) {
    const bool isShown = change.To == ORM::GameMode::Prestige;
    // Input switches at once, not at the end of the fade, so a view that is fading out takes no
    // more clicks.
    m_PrestiegeCanvasGroup->SetTakesInput(isShown);
    // A fade-out that is still running would switch the canvas off under a view that has just been reopened.
    Engine::Tweens::Stop(*m_PrestiegeCanvasGroup);
    const Engine::Tween fade = Engine::Tweens::Fade(*m_PrestiegeCanvasGroup, isShown ? 1.0f : 0.0f, FADE_SECONDS);
    if (isShown) {
        m_Canvas->SetEnabled(true);
        UpdateDisplay();
    } else {
        fade.Then({this, [this] { m_Canvas->SetEnabled(false); }});
    }
}

void PrestigeManager::SetMapPosition(Engine::Vec2 position) {
    // A map 3000 wide in a parent 1000 wide overhangs by 2000, so camera position 0.5 puts it at
    // -1000. A map smaller than its parent gets an overhang of 0 and stays put.
    const Engine::Vec2 overhang = glm::max(m_Map->Size() - m_Map->Parent()->Size(), 0.0f);
    m_Map->SetAnchoredPosition(overhang * -position);
}

// At canvas scale 2, a drag of 100 pixels to the right gives 100 / 2 * -0.01 = -0.5. The camera
// goes against the drag, and SetMapPosition negates once more, so the map follows the finger.
Engine::Vec2 PrestigeManager::ToCameraMove(Engine::Vec2 dragPixels) const {
    return dragPixels / m_Canvas->ScaleFactor() * -DragScale();
}

void PrestigeManager::OnUIDrag(const UIDragEventArgs& drag) {
    GameManager::Instance()->CameraController().Move(ToCameraMove(drag.Delta));
}

void PrestigeManager::OnUIDragEnd(const UIDragEndEventArgs& drag) {
    GameManager::Instance()->CameraController().Toss(ToCameraMove(drag.Delta));
}

void PrestigeManager::OpenResetModal() { ModalManager::Instance()->ShowResetModal(*m_prestigeAgent); }

void PrestigeManager::OnToggleHelpWindow() {
    m_isHelpWindowOpen = !m_isHelpWindowOpen;
    // Without this, a quick second click would leave two fades pulling the alpha in opposite
    // directions.
    Engine::Tweens::Stop(*m_HelpCanvasGroup);
    Engine::Tweens::Fade(*m_HelpCanvasGroup, m_isHelpWindowOpen ? 1.0f : 0.0f, FADE_SECONDS);
}

} // namespace Velmora::Games::Tidelorn::Game
