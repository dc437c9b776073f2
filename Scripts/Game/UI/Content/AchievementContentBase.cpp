/*
 * Fills a list with one row per fitting achievement and takes rows out when they no longer fit.
 * GenerateList waits for the agent, subscribes to its changes and passes the filtered, sorted
 * entries to GenerateListStaggered, which adds the rows with pauses in between. From then on
 * OnChange leads to UpdateOrder, which drops rows and moves the rest together. IsActive, supplied
 * by the derived class, helps decide both what enters and what leaves.
 */
#include "Scripts/Game/UI/Content/AchievementContentBase.h"

#include <algorithm>

#include "Scripts/Game/Agents/AchievementAgent.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/GameManager/AchievementUpdater.h"
#include "Scripts/Game/UI/Items/AchievementItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void AchievementContentBase::Describe(Engine::Fields<AchievementContentBase>& fields) {
    fields.Add("m_AchievementItemTemplate", &AchievementContentBase::m_AchievementItemTemplate);
    fields.Add("m_EmptyList", &AchievementContentBase::m_EmptyList);
    fields.Add("m_List", &AchievementContentBase::m_List);
    fields.Add("m_ListBody", &AchievementContentBase::m_ListBody);
    fields.Add("m_ItemHeight", &AchievementContentBase::m_ItemHeight);
    fields.Add("m_ItemGap", &AchievementContentBase::m_ItemGap);
}

void AchievementContentBase::OnEnable() {
    // Before GenerateList has fetched the agent there is nothing to subscribe to; it calls this
    // method itself once the agent is ready.
    if (m_agent) m_subscriptions.Add(m_agent->OnChange, {this, &AchievementContentBase::UpdateOrder});
}

AchievementContentBase::Entries AchievementContentBase::GetOrderedList() const {
    Entries entries;
    std::ranges::copy_if(m_agent->Achievements(), std::back_inserter(entries),
                         [this](const auto& entry) { return IsActive(*entry) && !entry->IsHidden(); });
    // Stable, so entries with the same Order keep the agent's sequence.
    std::ranges::stable_sort(entries, {}, &AchievementEntry::Order);
    return entries;
}

Engine::Task<> AchievementContentBase::GenerateList() {
    m_agent = &GameManager::Instance()->AchievementUpdater()->Agent();
    co_await Engine::Until([this] { return m_agent->IsInitialized(); });
    if (IsRunning()) OnEnable();

    m_ListBody->DestroyChildren();
    GenerateListStaggered(GetOrderedList());
}

// The entries are taken by value, since the coroutine goes on using them after its caller has
// returned.
Engine::Task<> AchievementContentBase::GenerateListStaggered(Entries achievements) {
    UpdateList(achievements);
    Spacing().Fit(m_ListBody->GetTransform(), achievements.size());
    for (const auto& entry : achievements) {
        auto& row = m_AchievementItemTemplate.Instantiate<AchievementItem>(m_ListBody.Get());
        row.Init(entry);
        Spacing().Place(row.GetTransform(), m_achievementItems.size());
        m_achievementItems.emplace_back(&row);
        co_await RowSpacing::PauseAfter(m_achievementItems.size());
    }
    // A change during the pauses fits the body to the rows made so far and may concern entries not
    // yet shown, so the finished list is checked and measured once more.
    UpdateOrder();
}

void AchievementContentBase::UpdateList(const Entries& achievements) {
    m_List->SetActive(!achievements.empty());
    m_EmptyList->SetActive(achievements.empty());
}

void AchievementContentBase::UpdateOrder() {
    // The test also destroys the row's object, so a row leaves the scene and the vector in the
    // same pass. Nothing is sorted here.
    std::erase_if(m_achievementItems, [this](const Engine::Ref<AchievementItem>& row) {
        const bool hasLeft = !IsActive(row->Achievement()) || row->IsHidden();
        if (hasLeft) row->GetObject().Destroy();
        return hasLeft;
    });
    RecalculateSizes();
}

void AchievementContentBase::RecalculateSizes() {
    Spacing().Fit(m_ListBody->GetTransform(), m_achievementItems.size());
    for (size_t i = 0; i < m_achievementItems.size(); ++i) Spacing().Place(m_achievementItems[i]->GetTransform(), i);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
