/*
 * Ties one row to the list that made it and to the value it stands for, so that a tap can be
 * reported with both. Initialize has to run before the row is of use, since the source starts out
 * empty. The text is not stored here but read from and written to the row's text element.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class DropdownSelect;

/// One row of the dropdown list.
class DropdownItem final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<DropdownItem>& fields);

    /// Without a sprite the row keeps its template's picture.
    void Initialize(DropdownSelect& source, Engine::LocalizedText text, Engine::Sprite sprite, int value);
    const Engine::LocalizedText& Text() const { return m_TextRef->Text(); }
    void SetText(Engine::LocalizedText text) { m_TextRef->SetText(std::move(text)); }

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<DropdownSelect> m_source;
    // DropdownSelect passes the option's own Value here, which need not match the row's position.
    int m_value = 0;

    Engine::Ref<CustomText> m_TextRef;
    Engine::Ref<Engine::Image> m_SpriteRef;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
