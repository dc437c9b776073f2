/*
 * Turns one panel position into the offsets, alphas and input of the panels. Buttons, navigation
 * and the end of a drag pick a state, and EnterState slides the position there; a drag in progress
 * writes the position directly. Both ways end in SetHeights, which needs the m_screenHeight that
 * ApplySaveArea measures. Fades for environment changes run beside this through m_uiAlpha, which
 * UpdateActionAlpha multiplies with the fade that depends on height.
 */
#include "Scripts/Game/UI/UIManager.h"

#include "Engine/Host/Screen.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Args/EnvironmentChangeArgs.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/UI/Helper/AutoScaler.h"
#include "Scripts/Game/UI/Input/UIDragHandler.h"
#include "Scripts/Game/UI/Panels/ContentPanel.h"
#include "Scripts/Game/UI/Panels/Navigation.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameState;
using Engine::CanvasGroup;
using Engine::Ease;
using Engine::Tweens;
using State = Core::UIState;

namespace {

constexpr float FULLY_OPEN = 100.0f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float SNAP_SECONDS = 0.1f;

bool IsTablet() { return Core::SystemManager::DeviceType() == Core::DeviceType::Tablet; }

CanvasGroup& GroupOf(const Engine::Transform& panel) { return panel.GetObject().Require<CanvasGroup>(); }

} // namespace

ENGINE_BEHAVIOUR(UIManager);

void UIManager::Describe(Engine::Fields<UIManager>& fields) {
    fields.Add("m_Canvas", &UIManager::m_Canvas);
    fields.Add("m_CanvasGroup", &UIManager::m_CanvasGroup);
    fields.Add("m_UIWrapper", &UIManager::m_UIWrapper);
    fields.Add("m_StatusPanel", &UIManager::m_StatusPanel);
    fields.Add("m_ActionPanel", &UIManager::m_ActionPanel);
    fields.Add("m_ContentPanel", &UIManager::m_ContentPanel);
    fields.Add("m_ContentPanelWrapper", &UIManager::m_ContentPanelWrapper);
    fields.Add("m_DragHandle", &UIManager::m_DragHandle);
    fields.Add("m_NavigationDragHandler", &UIManager::m_NavigationDragHandler);
    fields.Add("m_ContentPanelRef", &UIManager::m_ContentPanelRef);
    fields.Add("m_ContentBody", &UIManager::m_ContentBody);
    fields.Add("m_Navigation", &UIManager::m_Navigation);
    fields.Add("m_StatusHeight", &UIManager::m_StatusHeight);
    fields.Add("m_ActionMinHeight", &UIManager::m_ActionMinHeight);
    fields.Add("m_ContentHeightMin", &UIManager::m_ContentHeightMin);
    fields.Add("m_ContentHeight", &UIManager::m_ContentHeight);
    fields.Add("m_ContentHeightFadeMin", &UIManager::m_ContentHeightFadeMin);
    fields.Add("m_ContentWidthTablet", &UIManager::m_ContentWidthTablet);
    fields.Add("m_FadeDistance", &UIManager::m_FadeDistance);
}

// The safe area is measured from the bottom, so its Max.y is the upper edge: on a screen 2400
// pixels high with a safe edge at 2300, the offset is 100.
float UIManager::TopOffset() const { return Engine::Screen::Size().y - Engine::Screen::SafeArea().Max.y; }

void UIManager::Minify(bool skipAnimation, bool force) {
    // With force, a closed panel goes through EnterState again, which repeats the signal and the
    // layout.
    if (m_UIState == State::Min && !force) return;
    // Min is never remembered here, or Maxify would reopen the panel to its closed size.
    if (m_UIState != State::Min) m_UIStatePrevious = m_UIState;
    EnterState(State::Min, skipAnimation ? 0.0f : SLIDE_SECONDS);
}

void UIManager::Maxify(bool skipAnimation) {
    if (m_UIState == State::Min) EnterState(m_UIStatePrevious, skipAnimation ? 0.0f : SLIDE_SECONDS);
}

void UIManager::ToggleUIState() {
    if (m_isNavigationLocked) return;
    m_UIState == State::Min ? Maxify(false) : Minify(false, true);
}

void UIManager::LockNavigation() {
    m_isNavigationLocked = true;
    CanvasGroup& panel = GroupOf(*m_ContentPanel);
    // A fade still running would go on writing the alpha and bring the locked panel back into
    // view.
    Tweens::Stop(panel);
    panel.SetAlpha(0.0f);
    panel.SetTakesInput(false);
}

void UIManager::UnlockNavigation() {
    m_isNavigationLocked = false;
    CanvasGroup& panel = GroupOf(*m_ContentPanel);
    Tweens::Fade(panel, 1.0f, FADE_SECONDS);
    panel.SetTakesInput(true);
    // The state is set without EnterState, so OnUIStateChange is not raised. The panel fades in at
    // its closed size, and the slide is stopped first so that it cannot move the panel away from
    // there.
    m_UIState = State::Min;
    m_slide.Stop();
    SetHeights(0.0f);
}

void UIManager::NavigateTo(Core::ContentName content) {
    if (m_Navigation) m_Navigation->NavigateTo(content);
}

void UIManager::NavigateToDefault() {
    if (m_Navigation) m_Navigation->NavigateToDefault();
}

void UIManager::NavigateToNull() {
    if (m_Navigation) m_Navigation->NavigateToNull();
}

void UIManager::OnEnable() {
    // The handle and the navigation bar share the start and drag handlers; OnDragStart decides by
    // position whether a drag from either one resizes the panel.
    for (UIDragHandler* handle : {&m_DragHandle->GetObject().Require<UIDragHandler>(), &*m_NavigationDragHandler}) {
        m_subscriptions.Add(handle->OnUIDragStart, {this, &UIManager::OnDragStart});
        m_subscriptions.Add(handle->OnUIDrag, {this, &UIManager::OnDrag});
    }
    m_subscriptions.Add(m_DragHandle->GetObject().Require<UIDragHandler>().OnUIDragEnd, {this, &UIManager::OnDragEnd});
    // A swipe along the bar is no resize, unless it began on the handle.
    m_subscriptions.Add(m_NavigationDragHandler->OnUIDragEnd, {this, [this](const UIDragEndEventArgs& drag) {
                                                                   if (m_isResizing) OnDragEnd(drag);
                                                               }});
    m_subscriptions.Add(Navigation::OnNavigation, {this, &UIManager::OnNavigation});
    m_subscriptions.Add(Core::SystemManager::OnDeviceChanged, {this, &UIManager::FitToScreen});
    m_subscriptions.Add(GameManager::OnEvolutionStart, {this, [this] { FadeInterface(false); }});
    m_subscriptions.Add(GameManager::OnEvolutionEnd, {this, [this] { FadeInterface(true); }});
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChangeStarted, {this, &UIManager::OnEnvironmentChangeStarted});
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChange, {this, &UIManager::OnEnvironmentChange});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &UIManager::OnReset});
}

void UIManager::OnStart() {
    m_UIState = GameState::IsInitialized() ? GameState::Settings().UIState() : State::Default;
    // A panel that was saved closed has no earlier size to return to, so Maxify will open it to
    // the default one.
    m_UIStatePrevious = m_UIState == State::Min ? State::Default : m_UIState;
    // This has to come before FitToScreen, which lays the panels out from the stored position.
    m_PanelPosition = PositionOf(m_UIState);
    FitToScreen();
}

void UIManager::OnPhysicsStep() {
    const float height = m_screenHeight;
    ApplySaveArea();
    // The safe area and scale are read on every step, but the panels are laid out again only when
    // the usable height in canvas units has changed.
    if (m_screenHeight != height) CalculatePanelHeights();
}

void UIManager::OnFocus(bool hasFocus) {
    if (hasFocus) FitToScreen();
}

void UIManager::FitToScreen() {
    ApplySaveArea();
    CalculatePanelHeights();
}

void UIManager::ApplySaveArea() {
    if (!m_UIWrapper) return;
    // The scaler goes first because CanvasScaleInverse below depends on the scale factor of the
    // canvas.
    if (auto* scaler = m_Canvas->GetObject().Get<AutoScaler>()) scaler->UpdateScaler();
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float toUnits = CanvasScaleInverse();
    // The lower offset stays 0, so the wrapper reaches the bottom of the screen and ignores the
    // safe area there. With a scale factor of 2, a safe edge at 2300 pixels becomes 1150 units.
    m_UIWrapper->SetOffsets({safe.Min.x * toUnits, 0.0f}, safe.Max * toUnits);
    m_screenHeight = safe.Max.y * toUnits;
}

void UIManager::SetHeights(float position) {
    constexpr float BELOW_NAVIGATION = 48.0f;
    m_PanelPosition = position;
    // With the default fields and a screen height of 1616, the range is 1616 - 200 - 16 - 200 =
    // 1200. Position 50 then gives an opening of 600 and a content height of 800.
    const float opening = position / FULLY_OPEN * HeightRange();
    const float contentHeight = ContentHeightMin() + opening;

    m_StatusPanel->SetOffsets({0.0f, -GAP - m_StatusHeight}, {0.0f, -GAP});
    IsTablet() ? SetTabletHeights(contentHeight) : SetMobileHeights(contentHeight, HeightRange() - opening);
    // This reads the size of the action panel, so it must follow the offsets set just above.
    UpdateActionAlpha();
    // The left offset mirrors the right one, which keeps both side margins equal.
    m_ContentPanelWrapper->SetOffsetMin({-m_ContentPanelWrapper->OffsetMax().x, ContentHeightMin() - GAP});

    // With the defaults, content is invisible up to a height of 400 and opaque from 440. At 420
    // the alpha is 0.5, which is not yet enough to take input.
    const float alpha = Engine::Clamp01((contentHeight - m_ContentHeightFadeMin) / m_FadeDistance);
    m_ContentBody->SetAlpha(alpha);
    m_ContentBody->SetTakesInput(alpha > 0.5f);
    if (m_ContentPanelRef) m_ContentPanelRef->SetAlpha(alpha);
    if (m_Navigation) {
        m_Navigation->GetTransform().SetSizeDelta({0.0f, ContentHeightMin() - GAP - BELOW_NAVIGATION});
        m_Navigation->Repaint();
    }
}

void UIManager::SetMobileHeights(float contentHeight, float actionHeight) {
    // The action panel gets what the content leaves free. In the example above that is 600, and
    // 200 + 600 + 16 + 800 fills the height of 1616.
    m_ActionPanel->SetOffsets({0.0f, -m_StatusHeight - actionHeight}, {0.0f, -m_StatusHeight});
    m_ContentPanel->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    m_ContentPanel->SetOffsets({0.0f, 0.0f}, {0.0f, contentHeight});
}

void UIManager::SetTabletHeights(float contentHeight) {
    // Here the action panel keeps its full height whatever the position, and the content is a
    // centred column of fixed width that lies over it.
    m_ActionPanel->SetOffsets({0.0f, -m_screenHeight}, {0.0f, -m_StatusHeight});
    m_ContentPanel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    m_ContentPanel->SetOffsets({-m_ContentWidthTablet / 2.0f, 0.0f}, {m_ContentWidthTablet / 2.0f, contentHeight});
}

void UIManager::UpdateActionAlpha() {
    // On a phone the actions fade out as the content squeezes them: with the defaults, a height of
    // 520 gives 0.5 and 500 gives 0. On a tablet the content takes no room from them, so only
    // m_uiAlpha counts.
    const float room = Engine::Clamp01((m_ActionPanel->Size().y - m_ActionMinHeight) / m_FadeDistance);
    GroupOf(*m_ActionPanel).SetAlpha(IsTablet() ? m_uiAlpha : room * m_uiAlpha);
}

float UIManager::PositionOf(State state) const {
    return state == State::Min ? 0.0f : state == State::Max ? FULLY_OPEN : m_ContentHeight;
}

void UIManager::EnterState(State state, float slideSeconds) {
    m_UIState = state;
    // Listeners run before the panels move, so they see the new state together with the old
    // heights.
    OnUIStateChange.Invoke(this, state);
    m_slide.Stop();
    if (slideSeconds <= 0.0f) return SetHeights(PositionOf(state));
    const auto step = [this](float position) { SetHeights(position); };
    // The slide starts from the current position, so one that interrupts another slide or follows
    // a drag does not jump. The old slide has to be stopped first, or both would write the
    // position.
    m_slide = Tweens::Value(*this, m_PanelPosition, PositionOf(state), slideSeconds, step).Eased(Ease::OutCubic);
}

void UIManager::OnDragStart(const UIDragEventArgs& drag) {
    // While one drag resizes the panel, a second one from the other handler must not replace its
    // touch offset.
    if (m_isNavigationLocked || m_isResizing || !GroupOf(*m_ContentPanel).IsInteractable()) return;
    m_isResizing = m_DragHandle->WorldRect().Contains(drag.Position);
    // Keeping this distance stops the panel from jumping to the finger. A touch at 850 units on a
    // panel 800 high stores 50, which OnDrag takes off again.
    m_resizeTouchOffset = drag.Position.y * CanvasScaleInverse() - m_ContentPanel->Size().y;
}

void UIManager::OnDrag(const UIDragEventArgs& drag) {
    if (!m_isResizing) return;
    m_slide.Stop();
    const float contentHeight = drag.Position.y * CanvasScaleInverse() - m_resizeTouchOffset;
    // This is the inverse of the sum in SetHeights: a content height of 800 with a minimum of 200
    // and a range of 1200 gives position 50. The clamp holds drags beyond either end at 0 or 100.
    SetHeights(Engine::Clamp01((contentHeight - ContentHeightMin()) / HeightRange()) * FULLY_OPEN);
}

void UIManager::OnDragEnd(const UIDragEndEventArgs& drag) {
    m_isResizing = false;
    const float bias = m_ContentHeight * (drag.Delta.y > 0.0f ? 0.25f : -0.25f);
    const State state = m_PanelPosition < m_ContentHeight / 2.0f + bias                ? State::Min
                        : m_PanelPosition > FULLY_OPEN - m_ContentHeight / 2.0f + bias ? State::Max
                                                                                       : State::Default;
    // The size that a drag ends on goes into the settings, where OnStart reads it back.
    GameState::Settings().SetUIState(state);
    if (m_Navigation) state == State::Min ? m_Navigation->RestrictNavigation() : m_Navigation->UnrestrictNavigation();
    EnterState(state, SNAP_SECONDS);
}

void UIManager::OnNavigation() {
    // Navigating opens only a closed panel; an open one keeps the size the player gave it. Unlike
    // Maxify, this opens to the default size and not the previous one.
    if (m_isNavigationLocked || m_UIState != State::Min) return;
    if (GameManager::CurrentMode() == ORM::GameMode::Prestige || GameState::Unlocks().ShowIntroOpenContent()) return;
    EnterState(State::Default, SLIDE_SECONDS);
}

void UIManager::OnReset() {
    LockNavigation();
    // Forced, so that a panel that is already closed is laid out and announced as well.
    Minify(true, true);
}

void UIManager::FadeInterface(bool isShown) {
    // This fade uses a group of its own and leaves m_uiAlpha alone, so an evolution and an
    // environment change do not overwrite each other's alpha.
    Tweens::Fade(*m_CanvasGroup, isShown ? 1.0f : 0.0f, FADE_SECONDS);
    m_CanvasGroup->SetInteractable(isShown);
}

void UIManager::OnEnvironmentChangeStarted(const EnvironmentChangeArgs& change) {
    FadePanels(false, change.Duration, Ease::InSine);
}

void UIManager::OnEnvironmentChange(const EnvironmentChangeArgs& change) {
    // On arrival in the prestige view the panels stay hidden, until a change to another mode fades
    // them in.
    if (change.To != ORM::GameMode::Prestige) FadePanels(true, change.Duration, Ease::OutSine);
}

void UIManager::FadePanels(bool isShown, float seconds, Ease ease) {
    // A locked content panel stays hidden even when the other panels return.
    const bool showsContent = isShown && !m_isNavigationLocked;
    CanvasGroup& content = GroupOf(*m_ContentPanel);
    content.SetTakesInput(showsContent);
    Tweens::Stop(content);
    Tweens::Fade(content, showsContent ? 1.0f : 0.0f, seconds).Eased(ease);

    // The alpha of the action panel also depends on its height, so the fade drives the shared
    // factor and lets UpdateActionAlpha combine the two. A resize during the fade then uses the
    // same factor.
    const auto step = [this](float alpha) {
        m_uiAlpha = alpha;
        UpdateActionAlpha();
    };
    GroupOf(*m_ActionPanel).SetTakesInput(isShown);
    m_panelFade.Stop();
    // Starting from the current value lets a fade that is interrupted halfway turn round without a
    // jump.
    m_panelFade = Tweens::Value(*this, m_uiAlpha, isShown ? 1.0f : 0.0f, seconds, step).Eased(ease);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
