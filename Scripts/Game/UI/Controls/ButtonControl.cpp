/*
 * Describes the plain button's click sound along with the ButtonBase fields, so it can differ per
 * button.
 */
#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ButtonControl);

void ButtonControl::Describe(Engine::Fields<ButtonControl>& fields) {
    fields.Include<ButtonBase>();
    fields.Add("m_OnClickSound", &ButtonControl::m_OnClickSound);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
