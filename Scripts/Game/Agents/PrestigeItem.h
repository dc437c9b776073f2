#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Definitions/UpgradeDefinition.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class PrestigeAgent;

/// One permanent upgrade: its level, and the price and effect of the next.
class PrestigeItem final {
public:
    static constexpr int SPRITE_COUNT = 6;

    Signal<> OnChange{true};

    PrestigeItem(PrestigeAgent& agent, Core::UpgradeData upgradeData);

    int Id() const { return m_upgradeData.Id(); }
    const Engine::LocalizedText& Name() const { return m_upgradeData.Name(); }
    const Engine::LocalizedText& Description() const { return m_upgradeData.Description(); }

    int Level() const;
    int MaxLevel() const;
    bool IsMaxLevel() const { return Level() == MaxLevel(); }
    /// In permacoin; zero at the highest level.
    Numbers::HugeNumber Cost() const;
    Core::Modifier Modifier() const { return m_upgradeData.GetModifier(Level()); }
    Core::Modifier NextModifier() const { return m_upgradeData.GetModifier(IsMaxLevel() ? Level() : Level() + 1); }
    /// Its picture grows with its level, and the last one is kept for the highest.
    int SpriteIndex() const { return m_spriteIndex; }
    bool CanAfford() const { return m_canAfford; }
    bool IsUnlocked() const;

    /// False, with nothing changed, if the purchase is not possible.
    bool Upgrade();

    void Update(bool ignoreUpdates);
    int CalculateSpriteIndex() const;
    /// True if the answer has changed.
    bool CheckIfCanAfford(bool ignoreUpdates);

private:
    Engine::Ref<PrestigeAgent> m_agent;
    Core::UpgradeData m_upgradeData;
    int m_spriteIndex = 0;
    bool m_canAfford = false;
};

} // namespace Velmora::Games::Tidelorn::Game
