#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class Navigation;

/// One screen's button in the navigation bar, hidden while that screen is locked. A tap on the active one opens or
/// closes the panel.
class NavigationItem final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<NavigationItem>& fields);

    UI::Content& Content() const { return m_TargetContent.Prototype().Require<UI::Content>(); }
    bool IsUnlocked() const { return Content().IsUnlocked(); }
    bool IsDirty() const { return Content().IsDirty(); }
    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);

    void UpdateBackgroundColor(bool animate);
    void UpdateWidth();
    /// Shows or hides the item, and its badge.
    void UpdateIsActive();
    void UpdateIsDirty() { m_DirtyFlag->SetActive(IsDirty()); }
    void OnUnlockContent(Core::ContentName content);
    void Repaint();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;

    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Navigation> m_Navigation;
    Engine::Ref<Engine::Image> m_Background;
    /// The light that comes and goes with the background.
    Engine::Ref<Engine::CanvasGroup> m_Glow;
    Engine::Ref<Engine::Object> m_DirtyFlag;
    /// Set in the scene for the item whose screen shows first.
    bool m_IsActive = false;
    Engine::Template m_TargetContent;
    float m_AnimationDuration = 0.2f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
