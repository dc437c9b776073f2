/*
 * Sells one permanent upgrade for permacoin and keeps its picture and its affordable flag up to
 * date. The level is read from the saved upgrades on each call, so only the picture index and the
 * flag are cached and need Update. A purchase takes the price, saves the new level, then refreshes
 * the item and after it the agent.
 */
#include "Scripts/Game/Agents/PrestigeItem.h"

#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

PrestigeItem::PrestigeItem(PrestigeAgent& agent, UpgradeData upgradeData)
    : m_agent(&agent), m_upgradeData(std::move(upgradeData)) {
    Update(true);
}

int PrestigeItem::Level() const {
    const auto saved = FindById(GameState::Upgrades(), Id());
    // An upgrade that was never bought has no saved entry and counts as level 0.
    return saved ? ClampLevel(m_upgradeData.UpgradeTable(), saved->Level()) : 0;
}

int PrestigeItem::MaxLevel() const { return LastLevel(m_upgradeData.UpgradeTable()); }

Numbers::HugeNumber PrestigeItem::Cost() const {
    return IsMaxLevel() ? Numbers::HugeNumber() : ClampedRow(m_upgradeData.UpgradeTable(), Level() + 1).Cost();
}

bool PrestigeItem::IsUnlocked() const { return m_agent && m_agent->IsUnlocked(); }

bool PrestigeItem::Upgrade() {
    if (!ResourceManager::Exists() || !IsUnlocked() || IsMaxLevel()) return false;

    CheckIfCanAfford(false);
    // The price is that of the next level, so it has to be taken before the level is raised. This
    // call decides the purchase, not the cached flag.
    if (!ResourceManager::Instance()->RemoveResource(Numbers::ResourceType::Permacoin, Cost(),
                                                     ORM::GameMode::Prestige)) {
        return false;
    }

    if (const auto saved = FindById(GameState::Upgrades(), Id())) {
        saved->SetLevel(Level() + 1);
    } else {
        GameState::Upgrades().Add(std::make_shared<Core::Upgrade>(Id(), 1));
    }
    GameState::Resources().Save(true);

    Update(false);
    m_agent->Update(false);
    return true;
}

void PrestigeItem::Update(bool ignoreUpdates) {
    m_spriteIndex = CalculateSpriteIndex();
    // Silent, so that one update fires OnChange at most once.
    CheckIfCanAfford(true);
    if (!ignoreUpdates) OnChange.Invoke();
}

int PrestigeItem::CalculateSpriteIndex() const {
    if (IsMaxLevel()) return SPRITE_COUNT - 1;

    // With ten levels each picture lasts 10 / 4 = 2 levels: level 5 shows index 2, level 9 index
    // 4, level 10 index 5. Below four levels the division gives 0, and the first picture stays
    // until the highest level.
    const int levelsPerSprite = MaxLevel() / (SPRITE_COUNT - 2);
    return levelsPerSprite == 0 ? 0 : std::min(Level() / levelsPerSprite, SPRITE_COUNT - 1);
}

bool PrestigeItem::CheckIfCanAfford(bool ignoreUpdates) {
    if (!ResourceManager::Exists() || IsMaxLevel()) return false;

    const bool canAfford = GameState::Resources().Permacoin() >= Cost();
    if (canAfford == m_canAfford) return false;

    m_canAfford = canAfford;
    if (!ignoreUpdates) OnChange.Invoke();
    return true;
}

} // namespace Velmora::Games::Tidelorn::Game
