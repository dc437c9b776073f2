#pragma once

#include "Engine/UI/Layout.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Makes a frame's card as tall as the dialog in it. A dialog that stretches gets all the room that there is.
class ModalCard final : public Engine::Layout {
public:
    static void Describe(Engine::Fields<ModalCard>& fields);

private:
    Engine::Vec2 ArrangeContent(Engine::Vec2 room) override;

    /// Holds the dialog, and stretches with the card.
    Engine::Ref<Engine::Transform> m_Content;
    /// Kept free above and below a full card.
    float m_Margin = 0;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
