/*
 * Writes this rung's own level into its label at start, and sets the outlines and the background
 * by comparing m_Level with the level passed to UpdateDisplay.
 */
#include "Scripts/Game/UI/Items/VIPItem.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(VIPItem);

void VIPItem::Describe(Engine::Fields<VIPItem>& fields) {
    fields.Add("m_Outlines", &VIPItem::m_Outlines);
    fields.Add("m_Background", &VIPItem::m_Background);
    fields.Add("m_LevelText", &VIPItem::m_LevelText);
    fields.Add("m_Level", &VIPItem::m_Level);
}

void VIPItem::OnStart() { m_LevelText->SetValue("value", m_Level); }

void VIPItem::UpdateDisplay(int level) {
    m_Outlines->SetActive(level >= m_Level);
    // Reaching the level exactly counts: with m_Level 3, level 3 gives 1.0 and level 2 gives 0.5.
    m_Background->SetAlpha(level >= m_Level ? 1.0f : 0.5f);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
