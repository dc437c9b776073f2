/*
 * Describes the icon button's own field after taking in those that it shares with ButtonBase.
 */
#include "Scripts/Game/UI/Controls/ActionControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ActionControl);

void ActionControl::Describe(Engine::Fields<ActionControl>& fields) {
    fields.Include<ButtonBase>();
    fields.Add("m_Icon", &ActionControl::m_Icon);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
