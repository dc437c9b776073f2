/*
 * Keeps one navigation button in step with its screen: whether it shows, whether it is badged, how
 * wide it is and whether it is lit. Taps go to Navigation, which is asked either to change screen
 * or to toggle the panel. While enabled, the item listens for changes to settings, creature,
 * achievements and game mode, and refreshes itself from its content.
 */
#include "Scripts/Game/UI/Controls/NavigationItem.h"

#include "Engine/Host/Screen.h"
#include "Scripts/Core/Helpers/ColorHelper.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"
#include "Scripts/Game/UI/Panels/Navigation.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameStateEvents;
using Engine::Tweens;

ENGINE_BEHAVIOUR(NavigationItem);

void NavigationItem::Describe(Engine::Fields<NavigationItem>& fields) {
    fields.Add("m_Navigation", &NavigationItem::m_Navigation);
    fields.Add("m_Background", &NavigationItem::m_Background);
    fields.Add("m_Glow", &NavigationItem::m_Glow);
    fields.Add("m_DirtyFlag", &NavigationItem::m_DirtyFlag);
    fields.Add("m_IsActive", &NavigationItem::m_IsActive);
    fields.Add("m_TargetContent", &NavigationItem::m_TargetContent);
    fields.Add("m_AnimationDuration", &NavigationItem::m_AnimationDuration);
}

void NavigationItem::SetIsActive(bool isActive) {
    // Setting the state it already has does nothing, so a running fade isn't started over.
    if (std::exchange(m_IsActive, isActive) != isActive) UpdateBackgroundColor(true);
}

void NavigationItem::UpdateBackgroundColor(bool animate) {
    // The active item goes dark while the UI is minimized. Without a UIManager the UI counts as
    // not minimized.
    const bool isLit = m_IsActive && !(UIManager::Exists() && UIManager::Instance()->UIState() == Core::UIState::Min);
    const Engine::Color box = Core::ColorHelper::Themed::BoxColor();
    // The unlit colour is the same box colour at zero alpha, so the fade changes opacity and not
    // hue.
    const Engine::Color color = isLit ? box : box.WithAlpha(0.0f);
    const float glow = isLit ? 1.0f : 0.0f;
    // A tween left running would go on writing over the values set below.
    Tweens::Stop(*m_Background);
    Tweens::Stop(*m_Glow);
    if (animate) {
        Tweens::Tint(*m_Background, color, m_AnimationDuration);
        Tweens::Fade(*m_Glow, glow, m_AnimationDuration);
    } else {
        m_Background->SetTint(color);
        m_Glow->SetAlpha(glow);
    }
}

void NavigationItem::UpdateWidth() {
    constexpr float ITEMS_ACROSS = 5.0f;
    constexpr float PHONE_MARGINS = 96.0f;
    // The canvas scale comes from the UIManager, so without one the width stays as it is.
    if (!UIManager::Exists()) return;
    const float barWidth = Core::SystemManager::DeviceType() == Core::DeviceType::Tablet
                               ? UIManager::ContentWidthTablet()
                               : Engine::Screen::Size().x * UIManager::Instance()->CanvasScaleInverse() - PHONE_MARGINS;
    // On a phone 1080 pixels wide with an inverse scale of 1, each item gets (1080 - 96) / 5 =
    // 196.8 units.
    GetTransform().SetWidth(barWidth / ITEMS_ACROSS);
}

void NavigationItem::UpdateIsActive() {
    GetObject().SetActive(IsUnlocked());
    UpdateIsDirty();
    UpdateWidth();
}

void NavigationItem::OnUnlockContent(Core::ContentName content) {
    if (content == Content().Name()) UpdateIsActive();
}

void NavigationItem::Repaint() {
    UpdateBackgroundColor(true);
    UpdateWidth();
}

void NavigationItem::OnPointerClick(const Engine::PointerEvent&) {
    // The return skips the navigation sound and the click count below.
    if (m_IsActive) return m_Navigation->OnToggleUIState();
    m_Navigation->OnNavigate(*this, &Content());
    PlaySound(SoundName::UI_NavigationClick);
    CountActionClick();
}

void NavigationItem::OnEnable() {
    // Passing its own name always meets the check in OnUnlockContent, so these signals refresh the
    // item unconditionally.
    const auto update = [this] { OnUnlockContent(Content().Name()); };
    m_subscriptions.Add(GameStateEvents::OnUpdatedSettings, {this, &NavigationItem::Repaint});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, update});
    m_subscriptions.Add(GameStateEvents::OnUpdatedAchievement, {this, update});
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, update});
}

void NavigationItem::OnStart() {
    UpdateWidth();
    // Painted directly and without a fade: an item marked active in the scene has m_IsActive set
    // from the start, so SetIsActive(true) would see no change and paint nothing.
    UpdateBackgroundColor(false);
    if (m_IsActive) m_Navigation->OnNavigate(*this, &Content());
}

} // namespace Velmora::Games::Tidelorn::Game::UI
