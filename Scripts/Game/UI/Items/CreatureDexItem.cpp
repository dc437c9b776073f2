#include "Scripts/Game/UI/Items/CreatureDexItem.h"

#include "Engine/Localization/Localization.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/Image.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::SortMode;

ENGINE_BEHAVIOUR(CreatureDexItem);

void CreatureDexItem::Describe(Engine::Fields<CreatureDexItem>& fields) {
    fields.Add("m_CreatureNameText", &CreatureDexItem::m_CreatureNameText);
    fields.Add("m_CreatureNumberText", &CreatureDexItem::m_CreatureNumberText);
    fields.Add("m_CreatureImage", &CreatureDexItem::m_CreatureImage);
    fields.Add("m_LockedMarker", &CreatureDexItem::m_LockedMarker);
    fields.Add("m_LockedString", &CreatureDexItem::m_LockedString);
}

void CreatureDexItem::Arrange(List& tiles, SortMode mode, const RowSpacing& spacing) {
    const auto comesBefore = [mode](const CreatureDexItem& a, const CreatureDexItem& b) {
        if (HasFlag(mode, SortMode::Numeric)) return a.m_creatureData.Id() < b.m_creatureData.Id();
        return HasFlag(mode, SortMode::Alphabetical) &&
               Engine::Utf8::Compare(a.m_nameString, b.m_nameString, Engine::Localization::SelectedLocale()) < 0;
    };
    std::ranges::stable_sort(tiles, [&](const auto& a, const auto& b) {
        if (HasFlag(mode, SortMode::Descending)) return comesBefore(*b, *a);
        return HasFlag(mode, SortMode::Ascending) && comesBefore(*a, *b);
    });

    for (std::size_t index = 0; const auto& tile : tiles) spacing.Place(tile->GetTransform(), index++);
}

void CreatureDexItem::Init(const Core::CreatureData& creatureData) {
    m_creatureData = creatureData;
    UpdateVisuals();
}

void CreatureDexItem::UpdateVisuals() {
    const auto saved = FindById(Core::GameState::Creatures(), m_creatureData.Id());
    m_isUnlocked = saved && saved->IsUnlocked();
    m_nameString = m_creatureData.Name().Resolve();

    m_CreatureNameText->SetText(m_isUnlocked ? m_creatureData.Name() : m_LockedString);
    m_CreatureNameText->SetFontColor(m_isUnlocked ? FontColor::Default : FontColor::Description);
    m_CreatureNumberText->SetValue("value", fmt::format("#{:03}", m_creatureData.Id()));
    m_CreatureImage->SetSprite(m_creatureData.Sprite());
    m_CreatureImage->SetEnabled(m_isUnlocked);
    m_LockedMarker->SetActive(!m_isUnlocked);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
