#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Game/Agents/BoostAgent.h"
#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/Game/Agents/LoginRewardAgent.h"
#include "Scripts/Game/Agents/ShopAgent.h"
#include "Scripts/Game/Agents/SmallTimeSkipAgent.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ActionControl;

/// The buttons that float over the water. Each shows only while its feature is unlocked and has something to offer.
class ActionPanel final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ActionPanel>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnReset();

    void UpdateTimeSkip();
    void UpdateEventSwitch();
    Engine::Task<> ShowEventIcon();
    void UpdateEventDate();
    void UpdateBoost();
    void UpdateChest();
    void UpdateShop();
    void UpdateDNA();

    void OnTimeSkipClick();
    void OnModeSwitchClick();

    std::string m_lastEventDateText;
    /// The whole seconds that each countdown, and the amount that the multiplier, was last written for.
    std::optional<std::int64_t> m_eventSecondsShown;
    std::optional<std::int64_t> m_boostSecondsShown;
    std::optional<std::int64_t> m_offerSecondsShown;
    std::optional<Numbers::HugeNumber> m_dnaShown;
    /// What the boost button's label was chosen for; empty before there is one.
    std::optional<bool> boostLastActive;
    /// The agents live only while the panel is enabled.
    std::optional<BoostAgent> m_BoostAgent;
    std::optional<SmallTimeSkipAgent> m_SmallTimeSkipAgent;
    std::optional<ShopAgent> m_ShopAgent;
    std::optional<BundleAgent> m_BundleAgent;
    std::optional<LoginRewardAgent> m_LoginRewardAgent;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<ActionControl> m_ActionTimeSkip;
    Engine::Ref<ActionControl> m_ActionDNA;
    Engine::Ref<ActionControl> m_ActionBoost;
    Engine::Ref<ActionControl> m_ActionChest;
    Engine::Ref<ActionControl> m_ActionShop;
    Engine::Ref<ActionControl> m_ActionModeSwitch;
    Engine::LocalizedText m_ActionBoostText;
    Engine::LocalizedText m_ActionClaimText;
    Engine::LocalizedText m_ActionShopText;
    Engine::LocalizedText m_ActionBackText;
    Engine::LocalizedText m_ActionModeSwitchValueText;
    Engine::LocalizedText m_ActionShopValueText;
    Engine::LocalizedText m_ActionBoostValueText;
    Engine::Sprite m_ActionModeBackIcon;
    Engine::Sprite m_ActionModeWaitIcon;
    /// By multiplier, from 1.
    std::vector<Engine::Sprite> m_ActionBoostIcons;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
