#pragma once

#include "Scripts/Core/Structs/Condition.h"
#include "Scripts/Core/Structs/Reward.h"

namespace Velmora::Games::Tidelorn::Core {

/// An achievement: when it is reached, what it pays, and which one comes before it in its chain.
struct AchievementData {
    static void Describe(Engine::Fields<AchievementData>& fields);

    int Id() const { return m_Id; }
    const std::string& KeyPlaystore() const { return m_KeyPlaystore; }
    const std::string& KeyGamecenter() const { return m_KeyGamecenter; }
    /// -1 for the first of a chain.
    int ParentId() const;
    int Xp() const { return m_Xp; }
    bool IsIncremental() const { return m_IsIncremental; }
    const Engine::LocalizedText& Name() const { return m_Name; }
    const Engine::LocalizedText& Description() const { return m_Description; }
    const std::vector<Condition>& Conditions() const { return m_Conditions; }
    const std::vector<Reward>& Rewards() const { return m_Rewards; }

private:
    int m_Id = 0;
    std::string m_KeyPlaystore;
    std::string m_KeyGamecenter;
    std::string m_ParentId;
    int m_Xp = 0;
    bool m_IsIncremental = false;
    Engine::LocalizedText m_Name;
    Engine::LocalizedText m_Description;
    std::vector<Condition> m_Conditions;
    std::vector<Reward> m_Rewards;
};

/// Every achievement.
class AchievementDefinition {
public:
    static void Describe(Engine::Fields<AchievementDefinition>& fields);

    const std::vector<AchievementData>& Achievements() const { return m_Achievements; }
    /// By position; throws outside the table.
    const AchievementData& operator[](int index) const { return m_Achievements.at(static_cast<std::size_t>(index)); }

private:
    std::vector<AchievementData> m_Achievements;
};

} // namespace Velmora::Games::Tidelorn::Core
