/*
 * Keeps a titled block of creature tiles sized, ordered and shown for one event. The tiles are not
 * stored: each operation collects them afresh from the container's children, so tiles added later
 * count from the next call on. Init sets the event, title and tint, while UpdateVisuals decides
 * visibility from the tiles' own unlock flags, so the tiles have to be updated before it runs.
 */
#include "Scripts/Game/UI/Items/CreatureDexSection.h"

#include "Engine/UI/Image.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(CreatureDexSection);

void CreatureDexSection::Describe(Engine::Fields<CreatureDexSection>& fields) {
    fields.Add("m_SectionNameText", &CreatureDexSection::m_SectionNameText);
    fields.Add("m_ItemContainer", &CreatureDexSection::m_ItemContainer);
    fields.Add("m_BackgroundImage", &CreatureDexSection::m_BackgroundImage);
    fields.Add("m_ItemHeight", &CreatureDexSection::m_ItemHeight);
    fields.Add("m_ItemGap", &CreatureDexSection::m_ItemGap);
    fields.Add("m_OuterHeight", &CreatureDexSection::m_OuterHeight);
}

void CreatureDexSection::Init(Core::EventName eventName) {
    constexpr float PLATE_ALPHA = 0.25f;

    m_eventName = eventName;
    // Stands before the early return below, so that a section without an event row is sized as
    // well.
    UpdateSizes();

    // The main game has no row among the events, and keeps the template's name and colour.
    const auto events = Core::DefinitionStore::Instance()->GetDefinition<Core::EventDefinition>();
    const Core::EventData& event = (*events)[eventName];
    if (event.Name().IsEmpty()) return;

    m_SectionNameText->SetText(event.Name());
    m_BackgroundImage->SetTint(event.Tint().WithAlpha(PLATE_ALPHA));
}

void CreatureDexSection::UpdateVisuals() {
    // With no tiles the result is false, and an empty section is hidden.
    m_isUnlocked = std::ranges::any_of(Tiles(), [](const auto& tile) { return tile->IsUnlocked(); });
    GetObject().SetActive(m_isUnlocked);
    UpdateSizes();
}

void CreatureDexSection::UpdateSizes() {
    // The container has to be fitted first, because OuterHeight reads its size back: a container
    // 592 high gives 592 + 156 = 748 with the default frame.
    RowSpacing{m_ItemHeight, m_ItemGap}.Fit(m_ItemContainer->GetTransform(), Tiles().size());
    GetTransform().SetHeight(OuterHeight());
}

void CreatureDexSection::OrderItemList(Core::SortMode mode) {
    // Arrange reorders this local list only; what lasts is the position it gives to each tile.
    CreatureDexItem::List tiles = Tiles();
    CreatureDexItem::Arrange(tiles, mode, {m_ItemHeight, m_ItemGap});
}

CreatureDexItem::List CreatureDexSection::Tiles() const {
    CreatureDexItem::List tiles;
    for (const auto& child : m_ItemContainer->Children()) tiles.emplace_back(&child->Require<CreatureDexItem>());
    return tiles;
}

} // namespace Velmora::Games::Tidelorn::Game::UI
