/*
 * Fills one entry of the dropdown list and reports a tap on it, with its value, to the list it
 * came from. Initialize has to run before the first tap, which uses the stored source.
 */
#include "Scripts/Game/UI/Controls/DropdownItem.h"

#include "Scripts/Game/UI/Controls/DropdownSelect.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(DropdownItem);

void DropdownItem::Describe(Engine::Fields<DropdownItem>& fields) {
    fields.Add("m_TextRef", &DropdownItem::m_TextRef);
    fields.Add("m_SpriteRef", &DropdownItem::m_SpriteRef);
}

void DropdownItem::Initialize(DropdownSelect& source, Engine::LocalizedText text, Engine::Sprite sprite, int value) {
    // Not owned: the list must outlive the taps on this item.
    m_source = &source;
    m_value = value;
    SetText(std::move(text));
    // Without a sprite the picture stays as it was.
    if (sprite) m_SpriteRef->SetSprite(sprite);
}

void DropdownItem::OnPointerClick(const Engine::PointerEvent&) {
    m_source->OnItemClicked(*this, m_value);
    CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
