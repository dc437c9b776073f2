#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/ORM/Framework.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// One reward as a tile: a picture and an amount. A kind of reward without a picture or an amount leaves them as they
/// were.
class RewardControlLG final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<RewardControlLG>& fields);

    const Core::Reward& Reward() const { return m_reward; }
    void SetReward(const Core::Reward& reward);

private:
    void UpdateVisuals();
    void Show(Engine::Sprite icon, const std::string& amount);
    Engine::Sprite IconOf(Numbers::ResourceType type) const;
    Engine::Sprite IconOf(Core::TokenType type) const;
    Engine::Sprite IconOf(Core::TimeSkipLength length) const;

    Core::Reward m_reward;

    Engine::Ref<CustomText> m_AmountString;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Sprite m_EnergyIcon, m_CurrencyIcon, m_PermacoinIcon, m_SeasoncoinIcon, m_SizeIcon;
    Engine::Sprite m_ChestBronzeIcon, m_ChestSilverIcon, m_ChestGoldIcon;
    Engine::Sprite m_TimeskipIcon15min, m_TimeskipIcon3h, m_TimeskipIcon8h, m_TimeskipIcon24h, m_TimeskipIcon136h;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
