/*
 * Builds the collection screen from the creature definitions and keeps it current. Init draws the
 * tabs, makes a tile per creature and then sorts them; tiles of the open ladder go straight into
 * the item container, others into a section made when first needed. A creature update refreshes
 * the tiles and places the sections again, whereas a change of event mode rebuilds the whole list,
 * since another ladder may then be the open one. GenerateItemList leaves the tiles unsorted, so
 * OrderItemList has to follow it.
 */
#include "Scripts/Game/UI/Content/CreatureDexContent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/UI/Controls/TabItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using namespace Core;

ENGINE_BEHAVIOUR(CreatureDexContent);

namespace {

// Edits a copy of the tab's data and sets it back, so that the rest of the data stays as it was.
void Show(TabItem& tab, Engine::Sprite icon, bool isSelected) {
    TabItemData data = tab.Data();
    data.SetIcon(icon);
    tab.SetData(std::move(data));
    tab.SetIsSelected(isSelected);
}

} // namespace

void CreatureDexContent::Describe(Engine::Fields<CreatureDexContent>& fields) {
    fields.Add("m_SortMode", &CreatureDexContent::m_SortMode);
    fields.Add("m_ItemHeight", &CreatureDexContent::m_ItemHeight);
    fields.Add("m_ItemGap", &CreatureDexContent::m_ItemGap);
    fields.Add("m_TabItemAlphabetical", &CreatureDexContent::m_TabItemAlphabetical);
    fields.Add("m_TabItemNumerical", &CreatureDexContent::m_TabItemNumerical);
    fields.Add("m_ItemContainer", &CreatureDexContent::m_ItemContainer);
    fields.Add("m_ItemTemplate", &CreatureDexContent::m_ItemTemplate);
    fields.Add("m_SectionTemplate", &CreatureDexContent::m_SectionTemplate);
    fields.Add("m_TabIconAlphabeticalAsc", &CreatureDexContent::m_TabIconAlphabeticalAsc);
    fields.Add("m_TabIconAlphabeticalDesc", &CreatureDexContent::m_TabIconAlphabeticalDesc);
    fields.Add("m_TabIconNumericalAsc", &CreatureDexContent::m_TabIconNumericalAsc);
    fields.Add("m_TabIconNumericalDesc", &CreatureDexContent::m_TabIconNumericalDesc);
}

void CreatureDexContent::OnEnable() {
    m_subscriptions.Add(m_TabItemAlphabetical->OnClick,
                        {this, [this] { SortBy(SortMode::Alphabetical, SortMode::AlphabeticalAscending); }});
    m_subscriptions.Add(m_TabItemNumerical->OnClick,
                        {this, [this] { SortBy(SortMode::Numeric, SortMode::NumericAscending); }});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &CreatureDexContent::UpdateVisuals});
    m_subscriptions.Add(GameManager::OnEventModeChange, {this, &CreatureDexContent::Init});
}

void CreatureDexContent::Init() {
    UpdateTabVisuals();
    GenerateItemList();
    OrderItemList();
}

void CreatureDexContent::GenerateItemList() {
    // The maps hold references to the tiles and sections destroyed here, so they are emptied along
    // with the container. The open ladder is read before the loop because ContainerFor compares
    // with it.
    m_ItemContainer->DestroyChildren();
    m_creatureSections.clear();
    m_creatureSectionContainers.clear();
    m_openLadder = GameManager::Instance()->EventNameIfOpen();

    const auto definition = DefinitionStore::Instance()->GetDefinition<CreatureDefinition>();
    for (const CreatureData& creature : definition->Creatures()) {
        auto& tile = m_ItemTemplate.Instantiate<CreatureDexItem>(&ContainerFor(creature.Event()));
        tile.Init(creature);
        m_creatureSections[creature.Event()].emplace_back(&tile);
    }
    PlaceSections();
}

Engine::Object& CreatureDexContent::ContainerFor(EventName ladder) {
    if (ladder == m_openLadder) return *m_ItemContainer;

    // A reference into the map: a ladder met for the first time gets an empty entry, which the new
    // section then fills for the creatures that follow.
    auto& section = m_creatureSectionContainers[ladder];
    if (!section) {
        section = &m_SectionTemplate.Instantiate<CreatureDexSection>(m_ItemContainer.Get());
        section->Init(ladder);
    }
    return section->ItemContainer();
}

void CreatureDexContent::PlaceSections() {
    // Sections stack below the open ladder's tiles. With a gap of 16, a section at 960 that is 400
    // high puts the next at 1376; if it is the last, the container becomes 1360 high, the final
    // gap being taken off again. Locked sections take no room.
    float top = RowSpacing{m_ItemHeight, m_ItemGap}.Top(m_creatureSections[m_openLadder].size());
    for (const auto& [ladder, section] : m_creatureSectionContainers) {
        section->UpdateVisuals();
        if (!section->IsUnlocked()) continue;
        section->GetTransform().SetAnchoredPosition({0, -top});
        top += section->OuterHeight() + m_ItemGap;
    }
    m_ItemContainer->GetTransform().SetHeight(top - m_ItemGap);
}

void CreatureDexContent::OrderItemList() {
    for (const auto& [ladder, section] : m_creatureSectionContainers) section->OrderItemList(m_SortMode);
    CreatureDexItem::Arrange(m_creatureSections[m_openLadder], m_SortMode, {m_ItemHeight, m_ItemGap});
}

void CreatureDexContent::UpdateVisuals() {
    for (const auto& [ladder, tiles] : m_creatureSections) {
        for (const auto& tile : tiles) tile->UpdateVisuals();
    }
    PlaceSections();
}

void CreatureDexContent::SortBy(SortMode method, SortMode ascending) {
    // From AlphabeticalAscending, a tap on the alphabetical tab flips to AlphabeticalDescending,
    // while a tap on the numerical one starts at NumericAscending.
    m_SortMode = HasFlag(m_SortMode, method) ? ToggleOrder(m_SortMode) : ascending;
    UpdateTabVisuals();
    OrderItemList();
}

// The tab not in use shows its ascending icon, which is the order that a tap on it would give.
void CreatureDexContent::UpdateTabVisuals() {
    Show(*m_TabItemAlphabetical,
         m_SortMode == SortMode::AlphabeticalDescending ? m_TabIconAlphabeticalDesc : m_TabIconAlphabeticalAsc,
         HasFlag(m_SortMode, SortMode::Alphabetical));
    Show(*m_TabItemNumerical,
         m_SortMode == SortMode::NumericDescending ? m_TabIconNumericalDesc : m_TabIconNumericalAsc,
         HasFlag(m_SortMode, SortMode::Numeric));
}

} // namespace Velmora::Games::Tidelorn::Game::UI
