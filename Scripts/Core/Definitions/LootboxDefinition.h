#pragma once

#include "Scripts/Core/Enums/LootboxType.h"
#include "Scripts/Core/Structs/Reward.h"

namespace Velmora::Games::Tidelorn::Core {

/// A chest or the shooting star, and the pool from which its loot is drawn.
struct LootboxData {
    static void Describe(Engine::Fields<LootboxData>& fields);

    LootboxType Type() const { return m_Type; }
    const Engine::LocalizedText& Name() const { return m_Name; }
    const std::vector<Reward>& Rewards() const { return m_Rewards; }

private:
    LootboxType m_Type{};
    Engine::LocalizedText m_Name;
    std::vector<Reward> m_Rewards;
};

/// Every kind of loot box.
class LootboxDefinition {
public:
    static void Describe(Engine::Fields<LootboxDefinition>& fields);

    const std::vector<LootboxData>& Lootboxes() const { return m_Lootboxes; }
    /// An all-zero record for a type that has no box.
    const LootboxData& operator[](LootboxType type) const;

private:
    std::vector<LootboxData> m_Lootboxes;
};

} // namespace Velmora::Games::Tidelorn::Core
