/*
 * Writes a reward as one line of text: an icon, an amount or name, and if wanted its probability.
 * Each setter stores its part and rebuilds the whole line through UpdateText, so the text always
 * follows from the reward and the two flags. IconPart and AmountPart choose by reward type, and
 * Counted and the NameOf overloads supply the wording.
 */
#include "Scripts/Game/UI/Controls/RewardControl.h"

#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::RewardType;

ENGINE_BEHAVIOUR(RewardControl);

void RewardControl::Describe(Engine::Fields<RewardControl>& fields) {
    fields.Add("m_ShowProbability", &RewardControl::m_ShowProbability);
    fields.Add("m_ShowValue", &RewardControl::m_ShowValue);
    fields.Add("m_EnergyString", &RewardControl::m_EnergyString);
    fields.Add("m_CurrencyString", &RewardControl::m_CurrencyString);
    fields.Add("m_PermacoinString", &RewardControl::m_PermacoinString);
    fields.Add("m_SeasoncoinString", &RewardControl::m_SeasoncoinString);
    fields.Add("m_SizeString", &RewardControl::m_SizeString);
    fields.Add("m_TimeskipString", &RewardControl::m_TimeskipString);
    fields.Add("m_MultiplierString", &RewardControl::m_MultiplierString);
    fields.Add("m_ChestBronzeString", &RewardControl::m_ChestBronzeString);
    fields.Add("m_ChestSilverString", &RewardControl::m_ChestSilverString);
    fields.Add("m_ChestGoldString", &RewardControl::m_ChestGoldString);
    fields.Add("m_Text", &RewardControl::m_Text);
}

void RewardControl::Init(const Core::Reward& reward, bool showProbability, bool showValue) {
    // The error is logged but nothing stops: the line is still built, and as neither switch below
    // has a case for this type, both icon and amount stay empty.
    if (reward.Type() == RewardType::ResourceRelative && showValue) {
        Engine::Log::Error("Relative Reward not Supported - it has to be collapsed first! ({})",
                           Engine::NameOf(reward.ResourceRelativeType()));
    }
    // The flags are set directly and not through their setters, so that the text is built once, by
    // SetReward, with everything in place.
    m_ShowProbability = showProbability;
    m_ShowValue = showValue;
    SetReward(reward);
}

void RewardControl::SetReward(const Core::Reward& reward) {
    m_Reward = reward;
    UpdateText();
}

void RewardControl::SetShowProbability(bool show) {
    m_ShowProbability = show;
    UpdateText();
}

void RewardControl::SetShowValue(bool show) {
    m_ShowValue = show;
    UpdateText();
}

void RewardControl::UpdateText() {
    // The space is there even without an icon, so a multiplier's line starts with a blank.
    std::string line = fmt::format("{} {}", IconPart(), AmountPart());
    // The number is printed as it comes, with no scaling: 25 reads "25%". The tag dims the text
    // that follows it, which is why the probability stands last.
    if (m_ShowProbability) line += fmt::format(" <alpha=#99>{}%", m_Reward.Probability());
    m_Text->SetValue("value", line);
}

std::string RewardControl::IconPart() const {
    switch (m_Reward.Type()) {
        case RewardType::Resource: return std::string(Numbers::ResourceTypeExtension::Icon(m_Reward.Resource().Type()));
        case RewardType::TimeSkip: return "[t]";
        case RewardType::Token: return std::string(Icon(m_Reward.TokenType()));
        // Types without an icon of their own, such as multipliers and plain texts, give an empty
        // string.
        default: return {};
    }
}

std::string RewardControl::AmountPart() const {
    switch (m_Reward.Type()) {
        case RewardType::Resource:
            // A resource's value already comes formatted, so it doesn't go through Counted. With
            // values hidden, the resource's name takes its place.
            return m_ShowValue ? Core::ResourceExtensions::ToStringSync(m_Reward.Resource())
                               : NameOf(m_Reward.Resource().Type()).Resolve();
        case RewardType::TimeSkip:
            // The length of one skip is filled into the name first, then the number of skips goes
            // in front of it. Three skips thus read "3x" followed by the name with its duration.
            return Counted(m_Reward.TimeSkip(),
                           m_TimeskipString.With("duration", std::string(ToUIString(m_Reward.TimeSkipLength()))));
        case RewardType::Token: return Counted(m_Reward.Token(), NameOf(m_Reward.TokenType()));
        case RewardType::BaseMultiplier: return Counted(m_Reward.BaseMultiplier(), m_MultiplierString);
        // A text reward has no count, so m_ShowValue makes no difference to it.
        case RewardType::Text: return m_Reward.Text().Resolve();
        default: return {};
    }
}

std::string RewardControl::Counted(int count, const Engine::LocalizedText& name) const {
    // A count needs a name to stand before: with an empty name it is left out, so no bare "3x"
    // appears. With values hidden, the name stands alone.
    return m_ShowValue && !name.IsEmpty() ? fmt::format("{}x {}", count, name.Resolve()) : name.Resolve();
}

Engine::LocalizedText RewardControl::NameOf(Numbers::ResourceType type) const {
    using enum Numbers::ResourceType;
    switch (type) {
        case Energy: return m_EnergyString;
        case Size: return m_SizeString;
        case Permacoin: return m_PermacoinString;
        case Currency: return m_CurrencyString;
        case Seasoncoin: return m_SeasoncoinString;
        // A resource type without a string gets an empty text, so with values hidden only its icon
        // remains.
        default: return {};
    }
}

Engine::LocalizedText RewardControl::NameOf(Core::TokenType type) const {
    switch (type) {
        case Core::TokenType::BronzeLootbox: return m_ChestBronzeString;
        case Core::TokenType::SilverLootbox: return m_ChestSilverString;
        case Core::TokenType::GoldLootbox: return m_ChestGoldString;
    }
    // Reached by a token type that has no case above. The empty text makes Counted drop the number
    // as well, which leaves the icon alone.
    return {};
}

} // namespace Velmora::Games::Tidelorn::Game::UI
