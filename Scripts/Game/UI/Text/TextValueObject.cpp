/*
 * Forwards a string to the "value" placeholder of a CustomText and keeps a copy for Text and
 * GetVariables.
 */
#include "Scripts/Game/UI/Text/TextValueObject.h"

#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(TextValueObject);

void TextValueObject::Describe(Engine::Fields<TextValueObject>& fields) {
    fields.Add("m_TextControl", &TextValueObject::m_TextControl);
    fields.Action("SetText", &TextValueObject::SetText);
}

void TextValueObject::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // The copy is stored even when no text control is set, so the getters still answer.
    if (m_TextControl) m_TextControl->SetValue("value", m_text);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
