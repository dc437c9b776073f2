/*
 * Holds a price against the player's balance and disables the button while the balance falls
 * short. Balance changes lead through OnResourceChange to CheckResources, which stores its answer
 * in m_hasResources for IsDisabled to read. Unlock changes go to UpdateVisibility instead. Both
 * subscriptions end when the button is disabled as an object, so OnEnable checks everything again.
 */
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"

#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Numbers::ResourceType;

ENGINE_BEHAVIOUR(ButtonResourceControl);

namespace {

/// The balance that the resource manager gives for a type: energy stands in for any it does not keep.
ResourceType ComparedBalance(ResourceType type) {
    switch (type) {
        case ResourceType::Size:
        case ResourceType::Permacoin:
        case ResourceType::Currency:
        case ResourceType::Seasoncoin: return type;
        default: return ResourceType::Energy;
    }
}

} // namespace

void ButtonResourceControl::Describe(Engine::Fields<ButtonResourceControl>& fields) {
    fields.Include<ButtonBase>();
    fields.Add("m_ResourceIcon", &ButtonResourceControl::m_ResourceIcon);
    fields.Add("m_ResourceTextRef", &ButtonResourceControl::m_ResourceTextRef);
    fields.Add("m_Resource", &ButtonResourceControl::m_Resource);
    fields.Add("m_IsManual", &ButtonResourceControl::m_IsManual);
}

void ButtonResourceControl::SetResourceCost(Numbers::HugeNumber cost) {
    m_Resource.SetAmount(cost);
    // The task is not awaited, so the label may change after this method has returned. The
    // comparison below uses the amount, not the label.
    SetResourceValueAsync();
    CheckResources();
}

void ButtonResourceControl::SetIsManual(bool isManual) {
    m_IsManual = isManual;
    // Turning manual off brings the comparison back at once, without waiting for a balance to
    // change.
    CheckResources();
}

void ButtonResourceControl::OnEnable() {
    m_subscriptions.Add(ResourceManager::OnResourceChange, {this, &ButtonResourceControl::OnResourceChange});
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, &ButtonResourceControl::UpdateVisibility});
    CheckResources();
    UpdateVisibility();
    // Comes last because CheckResources may have started a fade: the base stops it and sets the
    // outline at once.
    ButtonBase::OnEnable();
}

void ButtonResourceControl::OnStart() {
    SetResourceValueAsync();
    CheckResources();
    UpdateResourceIcon();
    ButtonBase::OnStart();
}

std::optional<SoundName> ButtonResourceControl::ClickSound() const {
    switch (m_Resource.Type()) {
        case ResourceType::Energy: return SoundName::UI_ResourceEnergyClick;
        case ResourceType::Permacoin: return SoundName::UI_ResourcePermacoinClick;
        case ResourceType::Currency:
        case ResourceType::Seasoncoin: return SoundName::UI_ResourceCurrencyClick;
        // Other types, Size among them, click without a sound.
        default: return std::nullopt;
    }
}

void ButtonResourceControl::CheckResources() {
    // A manual price needs no manager. For the others, a missing manager leaves the last answer in
    // place, which is false at first, so the button starts out disabled.
    if (!m_IsManual && !ResourceManager::Exists()) return;
    // An exact balance is enough: a price of 50 can be paid with 50 but not with 49.
    m_hasResources = m_IsManual || (*ResourceManager::Instance())[m_Resource.Type()] >= m_Resource;
    UpdateButtonColor(true);
}

// A price in Currency skips a change of Energy. A price in a type that ComparedBalance does not
// list counts as Energy, so a change of Energy checks it again.
void ButtonResourceControl::OnResourceChange(const Numbers::Resource& changed) {
    // Only the balance that the price is held against can change the answer.
    if (ComparedBalance(changed.Type()) == ComparedBalance(m_Resource.Type())) CheckResources();
}

Engine::Task<> ButtonResourceControl::SetResourceValueAsync() {
    const std::string price = co_await Core::ResourceExtensions::ToMonospaceStringAsync(m_Resource);
    m_ResourceTextRef->SetValue("value", price);
}

void ButtonResourceControl::UpdateResourceIcon() {
    if (!ResourceManager::Exists()) return;
    m_ResourceIcon->SetSprite(ResourceManager::Instance()->GetResourceIcon(m_Resource.Type()));
}

void ButtonResourceControl::UpdateVisibility() {
    // The initialization test has to come first, since it keeps the unlocks from being read too
    // early. Until then a Currency price stays hidden.
    const bool isVisible = m_Resource.Type() != ResourceType::Currency ||
                           (Core::GameState::IsInitialized() && Core::GameState::Unlocks().IsShopUnlocked());
    auto& group = GetObject().Require<Engine::CanvasGroup>();
    // Hiding through the canvas group leaves the object active, so it keeps the subscription that
    // will show it again.
    group.SetAlpha(isVisible ? 1.0f : 0.0f);
    group.SetTakesInput(isVisible);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
