#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Scripts/Game/Agents/AchievementEntry.h"
#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// Every achievement as a live entry. One agent, the AchievementUpdater's, serves the whole game.
class AchievementAgent final : public Agent {
public:
    using AchievementEntry = Game::AchievementEntry;
    using Entry = std::shared_ptr<AchievementEntry>;

    /// The sender of both is the entry.
    Signal<std::vector<Core::Reward>> OnClaimed{true};
    Signal<Entry> OnUnlock{true};

    explicit AchievementAgent(Action onAgentInit = {}, Action onAgentChange = {},
                              Signal<std::vector<Core::Reward>>::Observer onClaimed = {},
                              Signal<Entry>::Observer onUnlock = {});

    /// In the order of the table. Both are empty until the agent is initialised.
    const std::vector<Entry>& Achievements() const { return m_achievements; }
    const std::map<int, Entry>& AchievementEntries() const { return m_achievementEntries; }

    /// Unlocks whichever locked achievements have been reached.
    void CheckConditions() const;
    /// The saved record of a reached achievement, or null.
    std::shared_ptr<Core::Achievement> FindSaved(int id) const;
    void Claim(int id, ORM::GameMode gameMode) const;
    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    std::vector<Entry> m_achievements;
    std::map<int, Entry> m_achievementEntries;

    /// The saved records by id, for the list and the revision of it that they were read from.
    mutable std::unordered_map<int, std::shared_ptr<Core::Achievement>> m_saved;
    mutable const void* m_savedList = nullptr;
    mutable unsigned long long m_savedRevision = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
