/*
 * Turns a reward into a sprite and an amount string and writes both to a tile. SetReward stores
 * the reward and calls UpdateVisuals, which branches on the reward's type and passes a picture and
 * a text to Show. The IconOf overloads map a resource, token or time skip length to one of the
 * sprites bound in Describe, and an empty sprite is their way of saying that there is none.
 */
#include "Scripts/Game/UI/Controls/RewardControlLG.h"

#include "Engine/UI/Image.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(RewardControlLG);

// The reward itself is not among the bound fields, so it arrives only through SetReward.
void RewardControlLG::Describe(Engine::Fields<RewardControlLG>& fields) {
    fields.Add("m_AmountString", &RewardControlLG::m_AmountString);
    fields.Add("m_Icon", &RewardControlLG::m_Icon);
    fields.Add("m_EnergyIcon", &RewardControlLG::m_EnergyIcon);
    fields.Add("m_CurrencyIcon", &RewardControlLG::m_CurrencyIcon);
    fields.Add("m_PermacoinIcon", &RewardControlLG::m_PermacoinIcon);
    fields.Add("m_SeasoncoinIcon", &RewardControlLG::m_SeasoncoinIcon);
    fields.Add("m_SizeIcon", &RewardControlLG::m_SizeIcon);
    fields.Add("m_ChestBronzeIcon", &RewardControlLG::m_ChestBronzeIcon);
    fields.Add("m_ChestSilverIcon", &RewardControlLG::m_ChestSilverIcon);
    fields.Add("m_ChestGoldIcon", &RewardControlLG::m_ChestGoldIcon);
    fields.Add("m_TimeskipIcon15min", &RewardControlLG::m_TimeskipIcon15min);
    fields.Add("m_TimeskipIcon3h", &RewardControlLG::m_TimeskipIcon3h);
    fields.Add("m_TimeskipIcon8h", &RewardControlLG::m_TimeskipIcon8h);
    fields.Add("m_TimeskipIcon24h", &RewardControlLG::m_TimeskipIcon24h);
    fields.Add("m_TimeskipIcon136h", &RewardControlLG::m_TimeskipIcon136h);
}

// The member is assigned first because UpdateVisuals reads it and takes no argument. There is no
// test for an equal reward, so each call writes the tile again.
void RewardControlLG::SetReward(const Core::Reward& reward) {
    m_reward = reward;
    UpdateVisuals();
}

void RewardControlLG::UpdateVisuals() {
    switch (m_reward.Type()) {
        case Core::RewardType::Token: return Show(IconOf(m_reward.TokenType()), std::to_string(m_reward.Token()));
        case Core::RewardType::TimeSkip:
            // The length chooses only the picture; the number beside it is a separate value of the
            // reward.
            return Show(IconOf(m_reward.TimeSkipLength()), std::to_string(m_reward.TimeSkip()));
        case Core::RewardType::Resource:
            return Show(IconOf(m_reward.Resource().Type()),
                        Core::ResourceExtensions::ToStringSync(m_reward.Resource()));
        // The multiplier has no sprite of its own and borrows the energy one. A multiplier of 2
        // reads "×2".
        case Core::RewardType::BaseMultiplier: return Show(m_EnergyIcon, fmt::format("×{}", m_reward.BaseMultiplier()));
        default: return;
    }
}

void RewardControlLG::Show(Engine::Sprite icon, const std::string& amount) {
    // An empty sprite skips only the picture, and the amount is still written. A token type that
    // IconOf doesn't know thus gets its own number beside the picture that was there before.
    if (icon) m_Icon->SetSprite(icon);
    m_AmountString->SetValue("value", amount);
}

Engine::Sprite RewardControlLG::IconOf(Numbers::ResourceType type) const {
    using enum Numbers::ResourceType;
    switch (type) {
        case Energy: return m_EnergyIcon;
        case Size: return m_SizeIcon;
        case Permacoin: return m_PermacoinIcon;
        case Currency: return m_CurrencyIcon;
        case Seasoncoin: return m_SeasoncoinIcon;
        default: return {};
    }
}

Engine::Sprite RewardControlLG::IconOf(Core::TokenType type) const {
    switch (type) {
        case Core::TokenType::BronzeLootbox: return m_ChestBronzeIcon;
        case Core::TokenType::SilverLootbox: return m_ChestSilverIcon;
        case Core::TokenType::GoldLootbox: return m_ChestGoldIcon;
    }
    // Reached only by a value outside the three cases. With no default in the switch, compilers
    // can warn when a new token type is left out.
    return {};
}

Engine::Sprite RewardControlLG::IconOf(Core::TimeSkipLength length) const {
    using enum Core::TimeSkipLength;
    switch (length) {
        case M15: return m_TimeskipIcon15min;
        case H3: return m_TimeskipIcon3h;
        case H8: return m_TimeskipIcon8h;
        case H24: return m_TimeskipIcon24h;
        case H136: return m_TimeskipIcon136h;
        default: return {};
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
