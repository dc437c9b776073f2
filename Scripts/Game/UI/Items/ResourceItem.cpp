/*
 * Prints a changing balance at a limited rate and fits its plate to the text. SetResource prints
 * at once or marks the amount as pending, and OnFrame prints a pending amount when the interval is
 * over. Print formats directly if it can and otherwise leaves it to a coroutine; both ways end in
 * Show, which flags the layout. OnFrame then measures the text and resizes the plate, so several
 * changes within a frame cost one measurement.
 */
#include "Scripts/Game/UI/Items/ResourceItem.h"

#include "Engine/Localization/Localization.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Numbers::ResourceType;

ENGINE_BEHAVIOUR(ResourceItem);

void ResourceItem::Describe(Engine::Fields<ResourceItem>& fields) {
    fields.Add("m_Text", &ResourceItem::m_Text);
    fields.Add("m_BackgroundRect", &ResourceItem::m_BackgroundRect);
    fields.Add("m_Icon", &ResourceItem::m_Icon);
    fields.Add("m_IconSize", &ResourceItem::m_IconSize);
    fields.Add("m_IconEnergy", &ResourceItem::m_IconEnergy);
    fields.Add("m_IconCurrency", &ResourceItem::m_IconCurrency);
    fields.Add("m_IconPermacoin", &ResourceItem::m_IconPermacoin);
    fields.Add("m_IconSeasoncoin", &ResourceItem::m_IconSeasoncoin);
    fields.Add("m_Margin", &ResourceItem::m_Margin);
    fields.Add("m_IgnoreSize", &ResourceItem::m_IgnoreSize);
    fields.Add("m_IgnoreZeros", &ResourceItem::m_IgnoreZeros);
}

void ResourceItem::SetResource(Numbers::Resource resource, bool atOnce) {
    m_resource = resource;
    // The exchange returns the old flag, so the sprite is chosen on the first call only.
    if (!std::exchange(m_isInitialized, true)) m_Icon->SetSprite(IconOf(resource.Type()));
    // Back at the amount already printed, a waiting one is obsolete. If 10 is shown, 12 waits and
    // 10 returns, nothing needs printing.
    if (m_printed == resource) {
        m_isPending = false;
    } else if (!atOnce && Time::RealtimeSinceStartupAsDouble() - m_printedAt < PRINT_INTERVAL_SECONDS) {
        // Only the flag is set, as m_resource holds the newest amount. After a print at 5.00 s,
        // changes at 5.04 and 5.08 both wait, and the first frame from 5.10 on prints the second.
        m_isPending = true;
    } else {
        Print();
    }
}

void ResourceItem::OnEnable() {
    Core::GameStateEvents::OnUpdatedSettings.Subscribe({this, &ResourceItem::Reprint});
    Engine::Localization::OnLocaleChanged.Subscribe({this, &ResourceItem::Relayout});
    Print();
}

void ResourceItem::OnDisable() {
    Core::GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &ResourceItem::Reprint});
    Engine::Localization::OnLocaleChanged.Unsubscribe({this, &ResourceItem::Relayout});
}

void ResourceItem::OnFrame() {
    if (m_isPending && Time::RealtimeSinceStartupAsDouble() - m_printedAt >= PRINT_INTERVAL_SECONDS) Print();
    if (!m_flaggedForUpdate) return;
    if (!m_IgnoreSize) UpdateBackgroundSize();
    // Until its font has come, the text is not measured as it will be drawn.
    m_flaggedForUpdate = !m_Text->IsInitialized();
}

// Formats the same amount anew after a settings change, which SetResource would skip because the
// amount is equal.
void ResourceItem::Reprint() {
    m_printed.reset();
    Relayout();
    Print();
}

void ResourceItem::Print() {
    m_isPending = false;
    m_printedAt = Time::RealtimeSinceStartupAsDouble();
    // Recorded before the text is ready, so that the coroutine can tell whether its amount is
    // still the current one.
    m_printed = m_resource;
    if (Core::ResourceExtensions::TryToMonospaceString(m_resource, m_IgnoreZeros, m_printing)) {
        Show(m_printing);
    } else {
        // Not awaited: the former text stays until the coroutine resumes.
        PrintOnceLoaded(m_resource);
    }
}

Engine::Task<> ResourceItem::PrintOnceLoaded(Numbers::Resource resource) {
    std::string amount = co_await Core::ResourceExtensions::ToMonospaceStringAsync(resource, m_IgnoreZeros);
    // A later amount may have been shown in the meantime.
    if (m_printed == resource) Show(amount);
}

void ResourceItem::Show(std::string_view amount) {
    // Different amounts can format to the same characters; those need neither a new text nor a new
    // layout.
    if (amount == m_shown) return;
    m_shown = amount;
    m_Text->SetValue("value", m_shown);
    m_flaggedForUpdate = true;
}

Engine::Sprite ResourceItem::IconOf(ResourceType type) const {
    switch (type) {
        case ResourceType::Energy: return m_IconEnergy;
        case ResourceType::Size: return m_IconSize;
        case ResourceType::Permacoin: return m_IconPermacoin;
        case ResourceType::Currency: return m_IconCurrency;
        case ResourceType::Seasoncoin: return m_IconSeasoncoin;
        // A type without an icon of its own keeps the sprite the image already has.
        default: return m_Icon->GetSprite();
    }
}

void ResourceItem::UpdateBackgroundSize() {
    const float width = m_Text->PreferredSize(Engine::Graphic::UNLIMITED).x + m_Margin;
    // Stores the new width and leaves if it is unchanged, so an equal width does not restart the
    // animation. A text 120 wide with the default margin gives 216.
    if (std::exchange(m_plateWidth, width) == width) return;
    // A resize still under way would compete with the new one for the same rectangle.
    Engine::Tweens::Stop(*m_BackgroundRect);
    Engine::Tweens::Resize(*m_BackgroundRect, {width, m_BackgroundRect->SizeDelta().y}, 0.05f);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
