/*
 * Holds a prize of one kind and moves it into or out of the player's game state. A prize worth a
 * share of a balance must first go through `Collapse`, which turns it into a fixed amount; `Claim`
 * throws on one that has not. `Claim` and `Rollback` both run through `Transfer` and differ only
 * in direction, so a new kind of reward needs one case there for both. To undo a claim, roll back
 * the same collapsed copy, because collapsing again would measure a balance that has since
 * changed.
 */
#include "Scripts/Core/Structs/Reward.h"

#include "Engine/Core/Strings.h"
#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/ORM/Managers.h"

namespace Velmora::Games::Tidelorn::Core {

using Numbers::HugeNumber;
using Numbers::ResourceType;

namespace {

/// A share of next to nothing would be no reward at all.
HugeNumber WithFloor(ResourceType type, HugeNumber amount) {
    // Owning 30 with a share of 0.02 gives 0.6, which is raised to 1, or to 10 for Energy. The
    // floor applies only below 1, so 3 Energy stays 3. Size is exempt and may be a fraction or
    // zero.
    if (amount >= 1 || type == ResourceType::Size) return amount;
    return type == ResourceType::Energy ? 10 : 1;
}

// An empty result means the token is not a chest, which `Transfer` reports as a failure.
std::optional<LootboxType> ChestOf(TokenType token) {
    switch (token) {
        case TokenType::BronzeLootbox: return LootboxType::Bronze;
        case TokenType::SilverLootbox: return LootboxType::Silver;
        case TokenType::GoldLootbox: return LootboxType::Gold;
    }
    return std::nullopt;
}

} // namespace

// The other constructors delegate here, so `m_previousType` and `m_Type` start out equal. They
// differ only once `Collapse` has turned a relative reward into a fixed one.
Reward::Reward(RewardType type, float probability)
    : m_isCollapsed(true), m_previousType(type), m_Type(type), m_Probability(probability) {}

Reward::Reward(Numbers::Resource resource, float probability) : Reward(RewardType::Resource, probability) {
    m_Resource = resource;
}

Reward::Reward(Core::TokenType tokenType, int token, float probability) : Reward(RewardType::Token, probability) {
    m_TokenType = tokenType;
    m_Token = token;
}

Reward::Reward(Core::TimeSkipLength length, int timeSkip, float probability)
    : Reward(RewardType::TimeSkip, probability) {
    m_TimeSkipLength = length;
    m_TimeSkip = timeSkip;
}

Reward::Reward(Engine::LocalizedText text, float probability) : Reward(RewardType::Text, probability) {
    m_Text = std::move(text);
}

// The bookkeeping of `Collapse`, `m_isCollapsed` and `m_previousType`, is not among the described
// fields.
void Reward::Describe(Engine::Fields<Reward>& fields) {
    fields.Add("m_Type", &Reward::m_Type);
    fields.Add("m_Probability", &Reward::m_Probability);
    fields.Add("m_Resource", &Reward::m_Resource);
    fields.Add("m_ResourceRelative", &Reward::m_ResourceRelative);
    fields.Add("m_ResourceRelativeType", &Reward::m_ResourceRelativeType);
    fields.Add("m_TimeSkip", &Reward::m_TimeSkip);
    fields.Add("m_TimeSkipLength", &Reward::m_TimeSkipLength);
    fields.Add("m_Token", &Reward::m_Token);
    fields.Add("m_TokenType", &Reward::m_TokenType);
    fields.Add("m_BaseMultiplier", &Reward::m_BaseMultiplier);
    fields.Add("m_Text", &Reward::m_Text);
}

Reward Reward::Collapse(const ORM::IResourceManager* resourceManager, ORM::GameMode gameMode) const {
    Reward collapsed = *this;
    collapsed.m_isCollapsed = true;
    // The check of `m_previousType` lets a reward that was collapsed before be measured again. The
    // copy keeps its share, so 0.25 of 200 gives 50, and collapsing that copy at a balance of 400
    // gives 100.
    if (m_Type != RewardType::ResourceRelative && m_previousType != RewardType::ResourceRelative) return collapsed;

    // Without a manager the balance counts as 0, so the reward falls to the floor of its resource
    // type.
    const HugeNumber owned =
        resourceManager ? resourceManager->GetResource(m_ResourceRelativeType, gameMode).Amount() : 0;
    collapsed.m_previousType = RewardType::ResourceRelative;
    collapsed.m_Type = RewardType::Resource;
    collapsed.m_Resource = {m_ResourceRelativeType, WithFloor(m_ResourceRelativeType, owned * m_ResourceRelative)};
    return collapsed;
}

// The subtype must match as well as the type, because a sum keeps only the left side's subtype.
// Texts never merge.
bool Reward::IsMergeable(const Reward& other) const {
    if (m_Type != other.m_Type) return false;
    switch (m_Type) {
        case RewardType::Resource: return m_Resource.Type() == other.m_Resource.Type();
        case RewardType::TimeSkip: return m_TimeSkipLength == other.m_TimeSkipLength;
        case RewardType::Token: return m_TokenType == other.m_TokenType;
        case RewardType::BaseMultiplier: return true;
        case RewardType::ResourceRelative: return m_ResourceRelativeType == other.m_ResourceRelativeType;
        default: return false;
    }
}

// Checks only the main type, so ask `IsMergeable` first: bronze and gold tokens would otherwise be
// added up as the left side's kind. The probability is also the left side's.
Reward Reward::operator+(const Reward& other) const {
    if (m_Type != other.m_Type) throw Engine::ArgumentError("Trying to merge two different rewards");

    Reward sum = *this;
    switch (m_Type) {
        case RewardType::Resource: sum.m_Resource += other.m_Resource; break;
        case RewardType::TimeSkip: sum.m_TimeSkip = Engine::SaturatingAdd(m_TimeSkip, other.m_TimeSkip); break;
        case RewardType::Token: sum.m_Token = Engine::SaturatingAdd(m_Token, other.m_Token); break;
        case RewardType::BaseMultiplier:
            // Multipliers combine by product, so 2x and 3x give 6x. The product is formed in 64
            // bits and then saturated.
            sum.m_BaseMultiplier = Engine::Saturated(std::int64_t{m_BaseMultiplier} * other.m_BaseMultiplier);
            break;
        case RewardType::ResourceRelative: sum.m_ResourceRelative += other.m_ResourceRelative; break;
        // Kinds without a case, such as Text, return the left reward unchanged.
        default: break;
    }
    return sum;
}

// A relative reward has no amount of its own yet, so claiming it is a caller's error and throws
// instead of returning false.
bool Reward::Claim(ORM::GameMode gameMode) const {
    if (m_Type == RewardType::ResourceRelative) {
        throw Engine::InvalidOperationError("Trying to claim an uncollapsed relative Resource");
    }
    return Transfer(Direction::Grant, gameMode);
}

// Does not throw for an uncollapsed relative reward: `Transfer` has no case for it and returns
// false.
bool Reward::Rollback(ORM::GameMode gameMode) const { return Transfer(Direction::TakeBack, gameMode); }

// The direction's numeric value serves as the sign of the count. The sum is formed in 64 bits, so
// holding 2,147,483,000 and gaining 1,000 stops at 2,147,483,647 instead of wrapping.
int Reward::Moved(int held, Direction direction, int count) {
    return Engine::Saturated(held + static_cast<std::int64_t>(direction) * count);
}

bool Reward::Transfer(Direction direction, ORM::GameMode gameMode) const {
    switch (m_Type) {
        case RewardType::Resource: return TransferResource(direction, gameMode);
        case RewardType::TimeSkip: {
            Boosts& boosts = GameState::Boosts();
            return boosts.SetTimeSkipTokens(m_TimeSkipLength,
                                            Moved(boosts.TimeSkipTokens(m_TimeSkipLength), direction, m_TimeSkip));
        }
        case RewardType::Token: {
            LoginBonus& bonus = GameState::LoginBonus();
            const auto chest = ChestOf(m_TokenType);
            // Tokens that are not chests change nothing and make the transfer return false.
            if (chest) bonus.SetTokens(*chest, Moved(bonus.Tokens(*chest), direction, m_Token));
            return chest.has_value();
        }
        case RewardType::BaseMultiplier: return TransferMultiplier(direction);
        // A text has nothing to move, so granting it or taking it back succeeds.
        case RewardType::Text: return true;
        default: return false;
    }
}

bool Reward::TransferResource(Direction direction, ORM::GameMode gameMode) const {
    // Only VIP experience and Currency use this int. The other resources pass `m_Resource` on
    // whole and keep the huge number's range.
    const int count = m_Resource.Amount().ToInt();
    // Handled before the manager is fetched, so experience can be moved even when there is no
    // resource manager.
    if (m_Resource.Type() == ResourceType::VIPExperiance) {
        GameState::VIP().SetTotalXp(Moved(GameState::VIP().TotalXp(), direction, count));
        return true;
    }

    auto* manager = ORM::Managers::Resource();
    if (!manager) return false;

    switch (m_Resource.Type()) {
        case ResourceType::Currency:
            // Granting passes on the answer of `AddCurrency`, while taking back reports true once
            // the call is made.
            if (direction == Direction::Grant) return manager->AddCurrency(count);
            manager->RemoveCurrency(count);
            return true;
        case ResourceType::Energy:
        case ResourceType::Permacoin:
        case ResourceType::Seasoncoin:
            if (direction == Direction::Grant) {
                manager->AddResource(m_Resource, gameMode);
            } else {
                manager->RemoveResource(m_Resource, gameMode);
            }
            return true;
        // Resource types not listed above, Size among them, cannot be moved by a reward.
        default: return false;
    }
}

bool Reward::TransferMultiplier(Direction direction) const {
    auto& multipliers = GameState::Boosts().BaseMultipliers();
    if (direction == Direction::Grant) {
        // The latest possible end time means the multiplier does not run out; `Rollback` is this
        // class's way to remove it.
        multipliers.Add(std::make_shared<Core::BaseMultiplier>(m_BaseMultiplier, Engine::DateTime::Max()));
        return true;
    }

    // Looks for the first multiplier of equal value, whatever its end time. The projection works
    // on the stored shared pointers because `std::invoke` dereferences them.
    const auto granted = std::ranges::find(multipliers.Items(), m_BaseMultiplier, &Core::BaseMultiplier::Value);
    // The end check must come first, since the end iterator must not be dereferenced. With no
    // match, nothing is removed and the result is false.
    return granted != multipliers.Items().end() && multipliers.Remove(*granted);
}

std::string Reward::Icon() const {
    switch (m_Type) {
        case RewardType::Resource: return std::string(Numbers::ResourceTypeExtension::Icon(m_Resource.Type()));
        case RewardType::TimeSkip: return "[t]";
        case RewardType::Token: return std::string(Core::Icon(m_TokenType));
        case RewardType::BaseMultiplier: return "x";
        case RewardType::ResourceRelative:
            return std::string(Numbers::ResourceTypeExtension::Icon(m_ResourceRelativeType));
        default: return {};
    }
}

std::string Reward::ToIconString(std::span<const Reward> rewards) {
    std::string icons;
    for (const Reward& reward : rewards) icons += reward.Icon() + ' ';
    // Each icon brings a trailing space and trimming drops the last one: a time skip and a
    // multiplier read "[t] x".
    return std::string(Engine::Trimmed(icons));
}

std::string Reward::ToString() const {
    using Engine::NameOf;
    switch (m_Type) {
        case RewardType::Resource:
            return fmt::format("{} {} [Resource]", m_Resource.Amount().ToString(), NameOf(m_Resource.Type()));
        case RewardType::TimeSkip: return fmt::format("{} {} [Time skip]", m_TimeSkip, NameOf(m_TimeSkipLength));
        case RewardType::Token: return fmt::format("{} {} [Token]", m_Token, NameOf(m_TokenType));
        case RewardType::BaseMultiplier: return fmt::format("{}x [Base multiplier]", m_BaseMultiplier);
        case RewardType::ResourceRelative:
            return fmt::format("{}x {} [Resource]", m_ResourceRelative, NameOf(m_ResourceRelativeType));
        // Texts and kinds without a case give an empty string.
        default: return {};
    }
}

// Nothing is claimed between the steps, so each share is taken from the same balance: two shares
// of 0.1 of 200 give 20 each. Claiming the first before collapsing the second would make the
// second 22. The order of the rewards is kept.
std::vector<Reward> RewardExtensions::Collapse(std::span<const Reward> rewards,
                                               const ORM::IResourceManager* resourceManager, ORM::GameMode gameMode) {
    std::vector<Reward> collapsed;
    for (const Reward& reward : rewards) collapsed.push_back(reward.Collapse(resourceManager, gameMode));
    return collapsed;
}

} // namespace Velmora::Games::Tidelorn::Core
