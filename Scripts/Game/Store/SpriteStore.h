#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Game/Store/StoreItem.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::Game {

/// The pictures of creatures, upgrades, achievements and events, by id. Each getter throws for an id that is not
/// listed.
class SpriteStore final : public SuperBehaviour, public ORM::ISpriteStore {
public:
    /// The background and its overlay.
    using Banner = std::pair<Engine::Sprite, Engine::Sprite>;

    static void Describe(Engine::Fields<SpriteStore>& fields);

    bool IsInitialized() const override { return m_isInitialized; }

    const Sprites& CreatureIcons() const override { return m_creatureIcons; }
    const std::map<int, Sprites>& UpgradeIcons() const override { return m_upgradeIcons; }
    const Sprites& AchievementIcons() const { return m_achievementIcons; }
    const std::map<Core::EventName, Engine::Sprite>& EventIcons() const { return m_eventIcons; }
    const std::map<Core::EventName, Banner>& EventBanner() const { return m_eventBanner; }

    Engine::Sprite GetCreatureIcon(int id) const override { return m_creatureIcons.at(id); }
    /// A step without a picture of its own has the upgrade's last one.
    Engine::Sprite GetUpgradeIcon(int upgradeId, int spriteIndex) const override;
    Engine::Sprite GetAchievementIcon(int id) const { return m_achievementIcons.at(id); }
    Engine::Sprite GetEventIcon(Core::EventName eventName) const { return m_eventIcons.at(eventName); }
    Banner GetEventBanner(Core::EventName eventName) const { return m_eventBanner.at(eventName); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Init();
    void AddUpgradeIcon(Engine::Sprite icon);

    bool m_isInitialized = false;
    Sprites m_creatureIcons;
    std::map<int, Sprites> m_upgradeIcons;
    Sprites m_lastUpgradeIcons;
    Sprites m_achievementIcons;
    std::map<Core::EventName, Engine::Sprite> m_eventIcons;
    std::map<Core::EventName, Banner> m_eventBanner;

    std::vector<StoreItem<int, Engine::Sprite>> m_CreatureIconsList;
    /// Each is named after its upgrade and step, both counted from 1: "upgrade_3_2".
    std::vector<Engine::Sprite> m_UpgradeIconsList;
    /// In the order of the achievements' ids, from 1.
    std::vector<Engine::Sprite> m_AchievementIconsList;
    std::vector<StoreItem<Core::EventName, Engine::Sprite>> m_EventIconsList;
    std::vector<StoreItem<Core::EventName, Engine::Sprite, Engine::Sprite>> m_EventBannerList;
};

} // namespace Velmora::Games::Tidelorn::Game
