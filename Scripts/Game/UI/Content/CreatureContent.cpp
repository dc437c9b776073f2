/*
 * Runs the creature screen: the size and speed upgrades, the evolution, the buy mode and the list
 * of creatures. CreateAgent makes the agent that holds the data and gives it three callbacks: Init
 * fills the whole screen, UpdateContent the upgrade area and UpdateList the rows. Clicks and the
 * dropdown act on the agent. UpdateList rebuilds the rows over several frames, and m_listVersion
 * ends a build that a newer one or a new agent has overtaken.
 */
#include "Scripts/Game/UI/Content/CreatureContent.h"

#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Controls/DropdownControl.h"
#include "Scripts/Game/UI/Controls/EvolutionControl.h"
#include "Scripts/Game/UI/Helper/RowSpacing.h"
#include "Scripts/Game/UI/Items/CreatureItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameStateEvents;

ENGINE_BEHAVIOUR(CreatureContent);

void CreatureContent::Describe(Engine::Fields<CreatureContent>& fields) {
    fields.Add("m_NameText", &CreatureContent::m_NameText);
    fields.Add("m_SizeLevelText", &CreatureContent::m_SizeLevelText);
    fields.Add("m_SizeLevelButton", &CreatureContent::m_SizeLevelButton);
    fields.Add("m_SizeLevelMaxButton", &CreatureContent::m_SizeLevelMaxButton);
    fields.Add("m_SpeedLevelText", &CreatureContent::m_SpeedLevelText);
    fields.Add("m_SpeedLevelButton", &CreatureContent::m_SpeedLevelButton);
    fields.Add("m_SpeedLevelMaxButton", &CreatureContent::m_SpeedLevelMaxButton);
    fields.Add("m_EvolutionControl", &CreatureContent::m_EvolutionControl);
    fields.Add("m_BuyModeDropdownControl", &CreatureContent::m_BuyModeDropdownControl);
    fields.Add("m_ScrollBody", &CreatureContent::m_ScrollBody);
    fields.Add("m_CreatureList", &CreatureContent::m_CreatureList);
    fields.Add("m_FilterPanel", &CreatureContent::m_FilterPanel);
    fields.Add("m_EmptyPanel", &CreatureContent::m_EmptyPanel);
    fields.Add("m_CreatureItemTemplate", &CreatureContent::m_CreatureItemTemplate);
    fields.Add("m_CreatureItemHeight", &CreatureContent::m_CreatureItemHeight);
    fields.Add("m_CreatureItemGap", &CreatureContent::m_CreatureItemGap);
    fields.Add("m_MinScrollHeight", &CreatureContent::m_MinScrollHeight);
    fields.Add("m_HeaderHeight", &CreatureContent::m_HeaderHeight);
    fields.Add("m_TutorialUpgrade", &CreatureContent::m_TutorialUpgrade);
    fields.Add("m_TutorialEvolution", &CreatureContent::m_TutorialEvolution);
    fields.Add("m_TutorialFood", &CreatureContent::m_TutorialFood);
}

void CreatureContent::Init() {
    m_ScrollBody->SetActive(true);
    UpdateContent();
    UpdateList();
    m_EvolutionControl->Init(*m_creatureAgent);
    m_BuyModeDropdownControl->SetValue(Core::ToInt(m_creatureAgent->BuyMode()));
}

void CreatureContent::UpdateContent() {
    ThreadHelper::MainThread();
    if (!IsAgentReady()) return;
    const CreatureAgent& agent = *m_creatureAgent;
    m_NameText->SetText(agent.CreatureName());

    // The upgrade button and the max button exclude each other, so one of the two is active at a
    // time.
    m_SizeLevelButton->GetObject().SetActive(!agent.IsMaxSizeLevel());
    m_SizeLevelMaxButton->GetObject().SetActive(agent.IsMaxSizeLevel());
    m_SizeLevelText->SetValue("level", agent.CreatureSizeLevel());
    m_SizeLevelButton->SetResourceCost(agent.SizeUpgradeCost());

    m_SpeedLevelButton->GetObject().SetActive(!agent.IsMaxSpeedLevel());
    m_SpeedLevelMaxButton->GetObject().SetActive(agent.IsMaxSpeedLevel());
    m_SpeedLevelText->SetValue("level", agent.CreatureSpeedLevel());
    m_SpeedLevelButton->SetResourceCost(agent.SpeedUpgradeCost());

    CalculateScrollbarHeight(-1);
    UpdateTutorials();
}

void CreatureContent::UpdateList() {
    ThreadHelper::MainThread();
    if (!IsAgentReady()) return;
    // Must come before the new build, since it raises the version that the build remembers.
    ClearList();
    CalculateScrollbarHeight(-1);
    CreateCreaturesStaggered();
    // Asked of the agent, not of m_CreatureItems, because the build may be paused with rows still
    // to come.
    const bool hasRows = !m_creatureAgent->Creatures().empty();
    m_FilterPanel->SetActive(hasRows);
    m_EmptyPanel->SetActive(!hasRows);
}

// A count of -1 stands for the agent's present number of creatures.
float CreatureContent::CalculateScrollbarHeight(int count) {
    if (count == -1) count = static_cast<int>(m_creatureAgent->Creatures().size());
    // There is one gap fewer than rows: 3 rows of 200 with gaps of 10 need 3 * 210 - 10 = 620. No
    // rows would give -10, where a minimum above that takes over.
    const int height =
        std::max(count * (m_CreatureItemHeight + m_CreatureItemGap) - m_CreatureItemGap, m_MinScrollHeight);
    m_CreatureList->GetTransform().SetHeight(static_cast<float>(height));
    // With those 620 and a header of 100, the body becomes 620 + 30 + 100 = 750.
    m_ScrollBody->GetTransform().SetHeight(static_cast<float>(height + 3 * m_CreatureItemGap + m_HeaderHeight));
    return static_cast<float>(height);
}

void CreatureContent::UpdateTutorials() {
    if (!Core::GameState::IsInitialized() || !IsAgentReady()) return;
    const CreatureAgent& agent = *m_creatureAgent;
    const Core::Unlocks& unlocks = Core::GameState::Unlocks();
    // At most one hint is due: a due upgrade holds back evolution and food, even while it cannot
    // be afforded and no hint shows.
    const bool isUpgradeDue = unlocks.ShowIntroCreatureUpgrade();
    const bool isEvolutionDue = !isUpgradeDue && unlocks.ShowIntroCreatureEvolution();
    const bool isFoodDue = !isUpgradeDue && !isEvolutionDue && unlocks.ShowIntroCreatureFood();

    const bool canUpgrade = agent.CanAffordSizeUpgrade() || agent.CanAffordSpeedUpgrade();
    const bool canEvolve = agent.IsEvolutionAvailable() && agent.CanAffordEvolution();
    // front() must not be called on an empty list, hence the check before it. This creature gets
    // the last row, as the list is built from the back.
    const bool canFeed = !agent.Creatures().empty() && agent.Creatures().front()->CanAffordFoodUpgrade();
    m_TutorialUpgrade->GetObject().SetActive(isUpgradeDue && canUpgrade);
    m_TutorialEvolution->GetObject().SetActive(isEvolutionDue && canEvolve);
    m_TutorialFood->GetObject().SetActive(isFoodDue && canFeed);
}

void CreatureContent::OnEnable() {
    // The handlers reach the agent through the member at the time of the click, so they go on
    // working after CreateAgent has replaced it.
    m_subscriptions.Add(m_SizeLevelButton->OnClick, {this, [this] { m_creatureAgent->LevelUpSize(); }});
    m_subscriptions.Add(m_SpeedLevelButton->OnClick, {this, [this] { m_creatureAgent->LevelUpSpeed(); }});
    m_subscriptions.Add(m_BuyModeDropdownControl->OnValueChanged, {this, &CreatureContent::OnBuyModeChanged});
    m_subscriptions.Add(GameStateEvents::OnUpdatedUnlocks, {this, &CreatureContent::UpdateTutorials});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &CreatureContent::UpdateTutorials});
    m_subscriptions.Add(GameManager::OnEventModeChange, {this, &CreatureContent::CreateAgent});
}

void CreatureContent::CreateAgent() {
    // Whatever borrows from the old agent releases it before the agent is replaced.
    ClearList();
    m_EvolutionControl->Release();
    using Action = CreatureAgent::Action;
    // The event name is asked for at each call, so the new agent matches the state of that moment.
    m_creatureAgent.emplace(GameManager::Instance()->EventNameIfOpen(), Action{this, &CreatureContent::Init},
                            Action{this, &CreatureContent::UpdateContent}, Action{this, &CreatureContent::UpdateList});
}

// Also ends a build that is paused, as the version it remembers no longer matches.
void CreatureContent::ClearList() {
    ++m_listVersion;
    // The member is emptied before the loop, so it never holds a row that is already destroyed.
    for (const auto& row : std::exchange(m_CreatureItems, {})) {
        row->GetObject().SetActive(false);
        row->GetObject().Destroy();
    }
}

Engine::Task<> CreatureContent::CreateCreaturesStaggered() {
    constexpr size_t ROWS_PER_FRAME = 5;
    const RowSpacing spacing{static_cast<float>(m_CreatureItemHeight), static_cast<float>(m_CreatureItemGap)};
    const auto entries = m_creatureAgent->Creatures();
    const int version = m_listVersion;
    // Goes from the last entry to the first, so the last one gets place 0. The version is compared
    // again after each pause, before another row is made from entries that may be out of date.
    for (size_t i = entries.size(); i-- > 0 && version == m_listVersion;) {
        auto& row = m_CreatureItemTemplate.Instantiate<CreatureItem>(m_CreatureList.Get());
        row.Init(entries[i]);
        spacing.Place(row.GetTransform(), m_CreatureItems.size());
        m_CreatureItems.push_back(&row);
        // With 12 entries the pauses fall after i = 10, 5 and 0, so the rows come in portions of
        // 2, 5 and 5.
        if (i % ROWS_PER_FRAME == 0) co_await Engine::NextFrame();
    }
}

void CreatureContent::OnBuyModeChanged() {
    // The agent comes first, so it already has the new mode when the rows are told. The dropdown
    // holds the mode as a number, which Init sets through ToInt and ToBuyMode turns back.
    m_creatureAgent->SetBuyMode(Core::ToBuyMode(m_BuyModeDropdownControl->Value()));
    for (const auto& row : m_CreatureItems) row->OnBuyModeChanged();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
