/*
 * Passes a text and an icon through to the two controls that show them. No copy is kept here, so
 * the getters report what the controls hold.
 */
#include "Scripts/Game/UI/Modals/MessageModal.h"

#include "Engine/UI/Image.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void MessageModal::Describe(Engine::Fields<MessageModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_TextRef", &MessageModal::m_TextRef);
    fields.Add("m_Icon", &MessageModal::m_Icon);
}

const Engine::LocalizedText& MessageModal::Text() const { return m_TextRef->Text(); }

void MessageModal::SetText(Engine::LocalizedText text) { m_TextRef->SetText(std::move(text)); }

Engine::Sprite MessageModal::Icon() const { return m_Icon->GetSprite(); }

// An empty sprite switches the image's object off, and a later real one switches it on again.
void MessageModal::SetIcon(Engine::Sprite icon) {
    m_Icon->SetSprite(icon);
    m_Icon->GetObject().SetActive(static_cast<bool>(icon));
}

} // namespace Velmora::Games::Tidelorn::Game::UI
