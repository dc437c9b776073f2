/*
 * Binds the icon, name and content template of a tab, so that a list of tabs can be filled in as
 * data.
 */
#include "Scripts/Game/UI/Controls/TabItemData.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void TabItemData::Describe(Engine::Fields<TabItemData>& fields) {
    fields.Add("m_Icon", &TabItemData::m_Icon);
    fields.Add("m_Name", &TabItemData::m_Name);
    fields.Add("m_Content", &TabItemData::m_Content);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
