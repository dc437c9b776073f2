/*
 * Creates the time-skip agent at start, shows the offers that suit the player, and hands the agent
 * to the items in its callback. UpdateVisibility reads the agent, so it has to follow the emplace.
 */
#include "Scripts/Game/UI/Content/ShopTimeSkipContent.h"

#include "Scripts/Game/UI/Items/TimeSkipItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ShopTimeSkipContent);

void ShopTimeSkipContent::Describe(Engine::Fields<ShopTimeSkipContent>& fields) {
    fields.Add("m_TimeSkipItems", &ShopTimeSkipContent::m_TimeSkipItems);
    fields.Add("m_MoreToComeHint", &ShopTimeSkipContent::m_MoreToComeHint);
}

void ShopTimeSkipContent::OnStart() {
    m_timeSkipAgent.emplace(Engine::Action(this, &ShopTimeSkipContent::OnInit));
    UpdateVisibility();
}

void ShopTimeSkipContent::UpdateVisibility() {
    const bool isNew = m_timeSkipAgent->IsNew();
    // With three items, a new player sees the first and the hint, others see all three and no
    // hint.
    for (const auto& item : m_TimeSkipItems) item->GetObject().SetActive(!isNew || item == m_TimeSkipItems.front());
    m_MoreToComeHint->SetActive(isNew);
}

void ShopTimeSkipContent::OnInit() {
    for (const auto& item : m_TimeSkipItems) item->Init(*m_timeSkipAgent);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
