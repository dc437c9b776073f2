#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Structs/Reward.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Each list is written "Name*Count,Name*Count".
struct CodeRedeemResponseRewards {
    static void Describe(Engine::Fields<CodeRedeemResponseRewards>& fields);

    std::string tokenRewards;
    std::string timeSkipRewards;
    std::string bundleReward;
};

/// What the redemption service says about a code.
struct CodeRedeemResponse {
    static void Describe(Engine::Fields<CodeRedeemResponse>& fields);

    /// None unless the code was accepted. Unknown names and counts below one are skipped; a malformed list throws.
    std::vector<Core::Reward> Rewards() const;
    std::optional<int> BundleId() const;

    std::string status;
    std::optional<CodeRedeemResponseRewards> rewards;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
