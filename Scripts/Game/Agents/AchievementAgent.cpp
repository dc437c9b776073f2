/*
 * Turns the rows of the achievement table into live entries and keeps them in step with the saved
 * records. Init builds the entries, links parents to children and runs the first update; after
 * that, Update runs on each OnUpdatedAchievement signal. Entries call back into FindSaved for
 * their record, so they share the one index kept here.
 */
#include "Scripts/Game/Agents/AchievementAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

AchievementAgent::AchievementAgent(Action onAgentInit, Action onAgentChange,
                                   Signal<std::vector<Reward>>::Observer onClaimed, Signal<Entry>::Observer onUnlock)
    : Agent("AchievementAgent") {
    // Before the start, which may unlock at once.
    OnClaimed.Subscribe(onClaimed);
    OnUnlock.Subscribe(onUnlock);
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> AchievementAgent::Init() {
    const auto definition = co_await DefinitionStore::Require<AchievementDefinition>();
    co_await ResourceManager::WaitForInitialization();

    // Built in locals so that a duplicate id, which throws, leaves the agent with no achievements
    // instead of half a table.
    std::vector<Entry> entries;
    std::map<int, Entry> byId;
    for (const AchievementData& data : definition->Achievements()) {
        entries.push_back(std::make_shared<AchievementEntry>(*this, data));
        if (!byId.emplace(data.Id(), entries.back()).second) {
            throw Engine::ArgumentError(fmt::format("Two achievements have the id {}", data.Id()));
        }
    }
    // A second pass, because a child may stand before its parent in the table. An entry whose
    // parent id matches no row stays without a parent.
    for (const Entry& entry : entries) {
        const auto parent = byId.find(entry->ParentId());
        if (parent == byId.end()) continue;
        entry->SetParent(*parent->second);
        parent->second->AddChild(*entry);
    }
    m_achievements = std::move(entries);
    m_achievementEntries = std::move(byId);
    Update(true);
}

void AchievementAgent::OnEnable() {
    Observe(GameStateEvents::OnUpdatedAchievement, {this, [this] { Update(false); }});
}

void AchievementAgent::CheckConditions() const {
    for (const Entry& entry : m_achievements) entry->CheckConditions();
}

std::shared_ptr<Achievement> AchievementAgent::FindSaved(int id) const {
    const RecordList<Achievement>& records = GameState::Achievements();
    // The index is rebuilt only for another list or another revision, so looking up every entry in
    // one update does not scan the list each time.
    if (m_savedList != &records || m_savedRevision != records.Revision()) {
        m_saved.clear();
        // The first of two with one id is the one found.
        for (const auto& record : records.Items()) m_saved.try_emplace(record->Id(), record);
        m_savedList = &records;
        m_savedRevision = records.Revision();
    }
    const auto found = m_saved.find(id);
    return found == m_saved.end() ? nullptr : found->second;
}

void AchievementAgent::Claim(int id, ORM::GameMode gameMode) const {
    if (m_achievementEntries.contains(id)) m_achievementEntries.at(id)->Claim(gameMode);
}

void AchievementAgent::Update(bool ignoreUpdates) {
    if (m_achievements.empty()) return;
    for (const Entry& entry : m_achievements) entry->Update(ignoreUpdates);
    // Whether an entry is hidden depends on the claims of its relatives, so every entry must have
    // fetched its record first.
    for (const Entry& entry : m_achievements) entry->CheckIfChildIsHidden();
    NotifyChange(ignoreUpdates);
}

} // namespace Velmora::Games::Tidelorn::Game
