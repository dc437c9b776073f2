/*
 * Sizes the card from the last child of its content, or from the parent's height less both margins
 * when that child stretches or there is none.
 */
#include "Scripts/Game/UI/Modals/ModalCard.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ModalCard);

void ModalCard::Describe(Engine::Fields<ModalCard>& fields) {
    fields.Add("m_Content", &ModalCard::m_Content);
    fields.Add("m_Margin", &ModalCard::m_Margin);
}

Engine::Vec2 ModalCard::ArrangeContent(Engine::Vec2) {
    Engine::Transform& card = GetTransform();
    const float room = card.Parent()->Size().y - 2 * m_Margin;
    float height = room;
    if (const auto dialogs = m_Content->GetObject().Children(); !dialogs.empty()) {
        const Engine::Transform& dialog = dialogs.back()->GetTransform();
        if (dialog.AnchorMin().y == dialog.AnchorMax().y) {
            Settle(dialog);
            // The content's height is the card's plus its size delta, so taking the delta away
            // gives the card: a dialog of 600 with a delta of -80 needs 680.
            height = dialog.Size().y - m_Content->SizeDelta().y;
        }
    }
    card.SetHeight(height);
    // On a screen that is too short for it, the whole card shrinks.
    card.SetLocalScale(room > 0 && height > room ? room / height : 1);
    return card.Size();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
