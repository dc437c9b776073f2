/*
 * Builds the picture maps from the scene's lists once, then answers lookups from them. Three lists
 * carry the key in the row, while achievement ids come from the position in the list and upgrade
 * ids from the picture's name. OnCreate makes sure that Init has run before it registers the
 * store, so others find it filled.
 */
#include "Scripts/Game/Store/SpriteStore.h"

#include <regex>

#include "Engine/Core/Exception.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(SpriteStore);

void SpriteStore::Describe(Engine::Fields<SpriteStore>& fields) {
    fields.Add("m_CreatureIconsList", &SpriteStore::m_CreatureIconsList);
    fields.Add("m_UpgradeIconsList", &SpriteStore::m_UpgradeIconsList);
    fields.Add("m_AchievementIconsList", &SpriteStore::m_AchievementIconsList);
    fields.Add("m_EventIconsList", &SpriteStore::m_EventIconsList);
    fields.Add("m_EventBannerList", &SpriteStore::m_EventBannerList);
    fields.AfterRead(&SpriteStore::Init);
}

void SpriteStore::Init() {
    if (m_isInitialized) return;
    m_creatureIcons = ToMap(m_CreatureIconsList);
    for (const Engine::Sprite& icon : m_UpgradeIconsList) AddUpgradeIcon(icon);
    for (int id = 1; const Engine::Sprite& icon : m_AchievementIconsList) m_achievementIcons.emplace(id++, icon);
    m_eventIcons = ToMap(m_EventIconsList);
    m_eventBanner = ToMap(m_EventBannerList);
    m_isInitialized = true;
}

void SpriteStore::AddUpgradeIcon(Engine::Sprite icon) {
    static const std::regex s_upgradeAndStep(R"((\d+)_(\d+))");
    const std::string& path = icon.Name();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string name = path.substr(path.rfind('/') + 1);
    std::smatch numbers;
    if (!std::regex_search(name, numbers, s_upgradeAndStep)) return;
    // Names count from 1 and the maps from 0: "upgrade_3_2" is stored as step 1 of upgrade 2.
    const int upgradeId = std::stoi(numbers[1]) - 1;
    if (!m_upgradeIcons[upgradeId].emplace(std::stoi(numbers[2]) - 1, icon).second) {
        throw Engine::ArgumentError(fmt::format("The upgrade icon {} repeats a step.", icon.Name()));
    }
    // Overwritten by each icon of the upgrade, so the last in list order stays, not the one with
    // the highest step.
    m_lastUpgradeIcons[upgradeId] = icon;
}

void SpriteStore::OnCreate() {
    Init();
    ORM::ServiceLocator::Register<ISpriteStore>(this);
}

void SpriteStore::OnDestroy() { ORM::ServiceLocator::Unregister<ISpriteStore>(this); }

Engine::Sprite SpriteStore::GetUpgradeIcon(int upgradeId, int spriteIndex) const {
    const Sprites& steps = m_upgradeIcons.at(upgradeId);
    return steps.contains(spriteIndex) ? steps.at(spriteIndex) : m_lastUpgradeIcons.at(upgradeId);
}

} // namespace Velmora::Games::Tidelorn::Game
