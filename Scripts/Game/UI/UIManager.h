#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Enums/ContentName.h"
#include "Scripts/Core/Enums/UIState.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {
struct EnvironmentChangeArgs;
struct UIDragEndEventArgs;
struct UIDragEventArgs;
} // namespace Velmora::Games::Tidelorn::Game

namespace Velmora::Games::Tidelorn::Game::UI {

class ContentPanel;
class Navigation;
class UIDragHandler;

/// Lays out the three panels over the aquarium: status at the top, actions over the water, and at the bottom the
/// content panel, which the player drags between three sizes. One number, the panel position, decides all of it: 0 is
/// closed and 100 fully open. Lengths are canvas units.
class UIManager final : public SingletonBehaviour<UIManager> {
public:
    static inline Signal<Core::UIState> OnUIStateChange;

    static void Describe(Engine::Fields<UIManager>& fields);

    static float ContentWidthTablet() { return Exists() ? Instance()->m_ContentWidthTablet : 1024.0f; }
    Core::UIState UIState() const { return m_UIState; }
    Engine::Canvas& Canvas() const { return *m_Canvas; }
    /// The content panel is hidden, as in a new game.
    bool IsNavigationLocked() const { return m_isNavigationLocked; }

    /// From the top of the screen to the safe area, in pixels.
    float TopOffset() const;
    /// From the top of the screen to below the status panel.
    float TotalStatusHeight() const { return m_StatusHeight + TopOffset() * CanvasScaleInverse() + GAP; }
    float CanvasScale() const { return m_Canvas->ScaleFactor(); }
    /// Turns pixels into canvas units.
    float CanvasScaleInverse() const { return 1.0f / CanvasScale(); }
    float SaveAreaBottom() const { return 0.0f; }
    float ContentHeightMin() const { return m_ContentHeightMin + SaveAreaBottom(); }
    float ContentHeightFadeMin() const { return m_ContentHeightFadeMin; }
    float ContentHeightMinScaled() const { return ContentHeightMin() * CanvasScaleInverse(); }
    float StatusHeightScaled() const { return m_StatusHeight * CanvasScaleInverse(); }

    void Minify(bool skipAnimation, bool force);
    /// Reopens a closed panel to the size that it had.
    void Maxify(bool skipAnimation);
    void ToggleUIState();
    void LockNavigation();
    void UnlockNavigation();

    void NavigateTo(Core::ContentName content);
    void NavigateToDefault();
    void NavigateToNull();

    void CalculatePanelHeights() { SetHeights(m_PanelPosition); }

private:
    static constexpr float GAP = 16.0f;

    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFocus(bool hasFocus) override;

    void FitToScreen();
    void ApplySaveArea();
    void SetHeights(float position);
    void SetMobileHeights(float contentHeight, float actionHeight);
    void SetTabletHeights(float contentHeight);
    float HeightRange() const { return m_screenHeight - m_StatusHeight - GAP - ContentHeightMin(); }
    float PositionOf(Core::UIState state) const;
    void EnterState(Core::UIState state, float slideSeconds);

    void OnDragStart(const UIDragEventArgs& drag);
    void OnDrag(const UIDragEventArgs& drag);
    void OnDragEnd(const UIDragEndEventArgs& drag);
    void OnNavigation();
    void OnReset();
    void FadeInterface(bool isShown);
    void OnEnvironmentChangeStarted(const EnvironmentChangeArgs& change);
    void OnEnvironmentChange(const EnvironmentChangeArgs& change);
    void FadePanels(bool isShown, float seconds, Engine::Ease ease);
    void UpdateActionAlpha();

    /// The upper edge of the safe area.
    float m_screenHeight = 0.0f;
    bool m_isResizing = false;
    /// How far above the content panel's edge the finger holds the handle.
    float m_resizeTouchOffset = 0.0f;
    Core::UIState m_UIState = Core::UIState::Default;
    Core::UIState m_UIStatePrevious = Core::UIState::Default;
    bool m_isNavigationLocked = false;
    /// 0 while the environment changes and in the prestige view.
    float m_uiAlpha = 1.0f;
    float m_PanelPosition = 0.0f;
    Engine::Tween m_slide;
    Engine::Tween m_panelFade;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Transform> m_UIWrapper;
    Engine::Ref<Engine::Transform> m_StatusPanel;
    /// These two have a canvas group each.
    Engine::Ref<Engine::Transform> m_ActionPanel;
    Engine::Ref<Engine::Transform> m_ContentPanel;
    Engine::Ref<Engine::Transform> m_ContentPanelWrapper;
    Engine::Ref<Engine::Transform> m_DragHandle;
    /// The bar lies over the handle of the closed panel, and pulls it open too.
    Engine::Ref<UIDragHandler> m_NavigationDragHandler;
    Engine::Ref<ContentPanel> m_ContentPanelRef;
    Engine::Ref<Engine::CanvasGroup> m_ContentBody;
    Engine::Ref<Navigation> m_Navigation;
    float m_StatusHeight = 200.0f;
    float m_ActionMinHeight = 500.0f;
    float m_ContentHeightMin = 200.0f;
    /// The panel position of the default state.
    float m_ContentHeight = 50.0f;
    float m_ContentHeightFadeMin = 400.0f;
    float m_ContentWidthTablet = 800.0f;
    float m_FadeDistance = 40.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
