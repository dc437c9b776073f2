#pragma once

#include <span>
#include <vector>

#include "Scripts/Core/Enums/RewardType.h"
#include "Scripts/Core/Enums/TimeSkipLength.h"
#include "Scripts/Core/Enums/TokenType.h"
#include "Scripts/Core/Structs/Modifier.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::ORM {

class IResourceManager;

} // namespace Velmora::Games::Tidelorn::ORM

namespace Velmora::Games::Tidelorn::Core {

/// One thing that can be granted: an amount, a share of what the player has, tokens, a permanent multiplier or just a
/// line of text. A share must be collapsed into an amount before it is claimed.
class Reward {
public:
    Reward() = default;
    Reward(Numbers::Resource resource, float probability);
    Reward(Core::TokenType tokenType, int token, float probability);
    Reward(Core::TimeSkipLength length, int timeSkip, float probability);
    Reward(Engine::LocalizedText text, float probability);
    /// Only describes the modifier.
    Reward(const Modifier& modifier, float probability) : Reward(modifier.ToFullString(), probability) {}

    static void Describe(Engine::Fields<Reward>& fields);

    bool IsCollapsed() const { return m_isCollapsed; }
    RewardType Type() const { return m_Type; }
    /// In percent, for the draw from a loot box.
    float Probability() const { return m_Probability; }
    Numbers::Resource Resource() const { return m_Resource; }
    float ResourceRelativeScale() const { return m_ResourceRelative; }
    Numbers::ResourceType ResourceRelativeType() const { return m_ResourceRelativeType; }
    int TimeSkip() const { return m_TimeSkip; }
    Core::TimeSkipLength TimeSkipLength() const { return m_TimeSkipLength; }
    int Token() const { return m_Token; }
    Core::TokenType TokenType() const { return m_TokenType; }
    int BaseMultiplier() const { return m_BaseMultiplier; }
    const Engine::LocalizedText& Text() const { return m_Text; }

    /// A copy in which a share has become the amount that it is worth now. Without a manager the player has nothing.
    Reward Collapse(const ORM::IResourceManager* resourceManager, ORM::GameMode gameMode) const;

    bool IsMergeable(const Reward& other) const;
    /// Throws if the types differ; ask IsMergeable first.
    Reward operator+(const Reward& other) const;

    /// False if nothing was granted.
    bool Claim(ORM::GameMode gameMode) const;
    /// Takes back a claimed reward, as far as the player still has it.
    bool Rollback(ORM::GameMode gameMode) const;

    /// The tag of its inline picture.
    std::string Icon() const;
    static std::string ToIconString(std::span<const Reward> rewards);
    /// For developers.
    std::string ToString() const;

private:
    enum class Direction { Grant = 1, TakeBack = -1 };

    Reward(RewardType type, float probability);

    static int Moved(int held, Direction direction, int count);
    bool Transfer(Direction direction, ORM::GameMode gameMode) const;
    bool TransferResource(Direction direction, ORM::GameMode gameMode) const;
    bool TransferMultiplier(Direction direction) const;

    bool m_isCollapsed = false;
    RewardType m_previousType = RewardType::Resource;
    RewardType m_Type = RewardType::Resource;
    float m_Probability = 0;
    Numbers::Resource m_Resource;
    float m_ResourceRelative = 0;
    Numbers::ResourceType m_ResourceRelativeType = Numbers::ResourceType::Energy;
    int m_TimeSkip = 0;
    Core::TimeSkipLength m_TimeSkipLength = Core::TimeSkipLength::H3;
    int m_Token = 0;
    Core::TokenType m_TokenType = Core::TokenType::BronzeLootbox;
    int m_BaseMultiplier = 0;
    Engine::LocalizedText m_Text;
};

namespace RewardExtensions {

std::vector<Reward> Collapse(std::span<const Reward> rewards, const ORM::IResourceManager* resourceManager,
                             ORM::GameMode gameMode);

} // namespace RewardExtensions

} // namespace Velmora::Games::Tidelorn::Core
