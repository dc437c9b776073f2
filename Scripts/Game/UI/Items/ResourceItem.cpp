#include "Scripts/Game/UI/Items/ResourceItem.h"

#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Static/GameStateEvents.h"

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

Engine::Task<> ResourceItem::SetResource(Numbers::Resource resource) {
    m_resource = resource;
    if (!std::exchange(m_isInitialized, true)) m_Icon->SetSprite(IconOf(resource.Type()));
    return Print();
}

void ResourceItem::OnEnable() {
    Core::GameStateEvents::OnUpdatedSettings.Subscribe({this, &ResourceItem::Reprint});
    Print();
}

void ResourceItem::OnDisable() { Core::GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &ResourceItem::Reprint}); }

void ResourceItem::OnFrame() {
    if (m_flaggedForUpdate && !m_IgnoreSize) UpdateBackgroundSize();
}

Engine::Task<> ResourceItem::Print() {
    const std::string amount = co_await Core::ResourceExtensions::ToMonospaceStringAsync(m_resource, m_IgnoreZeros);
    m_Text->SetValue("value", amount);
    m_flaggedForUpdate = true;
}

Engine::Sprite ResourceItem::IconOf(ResourceType type) const {
    switch (type) {
        case ResourceType::Energy: return m_IconEnergy;
        case ResourceType::Size: return m_IconSize;
        case ResourceType::Permacoin: return m_IconPermacoin;
        case ResourceType::Currency: return m_IconCurrency;
        case ResourceType::Seasoncoin: return m_IconSeasoncoin;
        default: return m_Icon->GetSprite();
    }
}

void ResourceItem::UpdateBackgroundSize() {
    const float width = m_Text->PreferredSize(Engine::Graphic::UNLIMITED).x + m_Margin;
    if (std::exchange(m_plateWidth, width) == width) return;
    Engine::Tweens::Stop(*m_BackgroundRect);
    Engine::Tweens::Resize(*m_BackgroundRect, {width, m_BackgroundRect->SizeDelta().y}, 0.05f);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
