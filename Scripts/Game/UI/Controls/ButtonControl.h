#pragma once

#include "Scripts/Game/UI/Controls/ButtonBase.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The labelled button of screens and dialogs.
class ButtonControl final : public ButtonBase {
public:
    static void Describe(Engine::Fields<ButtonControl>& fields);

private:
    std::optional<SoundName> ClickSound() const override { return m_OnClickSound; }

    SoundName m_OnClickSound = SoundName::UI_BasicClick;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
