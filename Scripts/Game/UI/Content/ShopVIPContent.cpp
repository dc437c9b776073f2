/*
 * Shows the VIP level, the progress to the next and the perks of both, all read afresh from the
 * agent on each update. The agent exists only while the tab is enabled and drives the display
 * through the callbacks given to it in OnEnable. A level-up goes through the same UpdateDisplay as
 * the other changes, with a log line added.
 */
#include "Scripts/Game/UI/Content/ShopVIPContent.h"

#include "Scripts/Game/UI/Controls/ProgressBarControl.h"
#include "Scripts/Game/UI/Items/VIPItem.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ShopVIPContent);

void ShopVIPContent::Describe(Engine::Fields<ShopVIPContent>& fields) {
    fields.Add("m_Intro", &ShopVIPContent::m_Intro);
    fields.Add("m_VIPItems", &ShopVIPContent::m_VIPItems);
    fields.Add("m_ProgressBar", &ShopVIPContent::m_ProgressBar);
    fields.Add("m_CurrentLevelRect", &ShopVIPContent::m_CurrentLevelRect);
    fields.Add("m_NextLevelRect", &ShopVIPContent::m_NextLevelRect);
    fields.Add("m_NextLevelLabel", &ShopVIPContent::m_NextLevelLabel);
    fields.Add("m_CurrentPerks", &ShopVIPContent::m_CurrentPerks);
    fields.Add("m_NextPerks", &ShopVIPContent::m_NextPerks);
    fields.Add("m_NextLevelString", &ShopVIPContent::m_NextLevelString);
    fields.Add("m_NextLevelStringIfEmpty", &ShopVIPContent::m_NextLevelStringIfEmpty);
}

void ShopVIPContent::OnEnable() {
    const Engine::Action update(this, &ShopVIPContent::UpdateDisplay);
    m_vipAgent = std::make_unique<VIPAgent>(update, update, Engine::Action(this, &ShopVIPContent::OnLevelUp));
}

void ShopVIPContent::OnLevelUp() {
    UpdateDisplay();
    Engine::Log::Info("Level Up");
}

void ShopVIPContent::UpdateDisplay() {
    // The pointer is set only once the agent's constructor has returned, so a callback that comes
    // during construction finds it null and must not read it.
    if (!m_vipAgent) return;
    const VIPAgent& agent = *m_vipAgent;
    const int level = agent.Level();

    // At level 0 the intro replaces the panel of the current level. On the last level the panel
    // and label of the next one go away, while the current one stays.
    if (m_Intro) m_Intro->SetActive(level == 0);
    m_CurrentLevelRect->SetActive(level > 0);
    m_NextLevelRect->SetActive(!agent.IsLastLevel());
    m_NextLevelLabel->GetObject().SetActive(!agent.IsLastLevel());
    m_NextLevelLabel->SetText(level <= 0 ? m_NextLevelStringIfEmpty : m_NextLevelString);

    m_ProgressBar->SetMaxValue(static_cast<float>(agent.NextLevelXp()));
    m_ProgressBar->SetValue(static_cast<float>(agent.NextLevelXPProgress()));
    m_ProgressBar->SetMaxed(agent.IsLastLevel());
    for (const auto& item : m_VIPItems) item->UpdateDisplay(level);

    // Both maps go by modifier type, so a perk without a text in the map is simply not shown.
    for (const auto& [type, text] : m_CurrentPerks) text->SetValue("value", agent.Current(type).ToUIString("-"));
    for (const auto& [type, text] : m_NextPerks) text->SetValue("value", agent.Next(type).ToUIString("-"));
}

} // namespace Velmora::Games::Tidelorn::Game::UI
