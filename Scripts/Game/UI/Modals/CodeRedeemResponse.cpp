/*
 * Turns the redemption service's reply into rewards that the game can claim. The Describe methods
 * name the fields to read, and Rewards then gathers both lists into one vector, tokens before time
 * skips. Bad syntax throws and so yields nothing from the whole reply, while a well-formed item
 * that cannot be granted is merely passed over.
 */
#include "Scripts/Game/UI/Modals/CodeRedeemResponse.h"

#include "Engine/Core/Strings.h"
#include "Engine/Data/Fields.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using namespace Engine;
using namespace Core;

namespace {

constexpr float CERTAIN = 100;

bool CanBeGranted(TokenType) { return true; }
// None is an enumerator like the others, so its name could be looked up successfully; this keeps
// it from becoming a reward.
bool CanBeGranted(TimeSkipLength length) { return length != TimeSkipLength::None; }

template <class Kind>
void ReadList(std::string_view list, std::vector<Reward>& rewards) {
    if (list.empty()) return;
    for (const std::string_view item : Split(list, ',')) {
        const auto nameAndCount = Split(item, '*');
        // "A*3" splits into two parts and gives 3. "A" has one part and "A*2*3" has three, so
        // neither has a count and both throw.
        const auto count = nameAndCount.size() == 2 ? ParseNumber<int>(Trimmed(nameAndCount[1])) : std::nullopt;
        if (!count) throw FormatError("A reward is not written as Name*Count.");
        const auto kind = EnumFromName<Kind>(Trimmed(nameAndCount[0]));
        if (kind && CanBeGranted(*kind) && *count > 0) rewards.emplace_back(*kind, *count, CERTAIN);
    }
}

} // namespace

void CodeRedeemResponseRewards::Describe(Fields<CodeRedeemResponseRewards>& fields) {
    fields.Add("tokenRewards", &CodeRedeemResponseRewards::tokenRewards);
    fields.Add("timeSkipRewards", &CodeRedeemResponseRewards::timeSkipRewards);
    fields.Add("bundleReward", &CodeRedeemResponseRewards::bundleReward);
}

void CodeRedeemResponse::Describe(Fields<CodeRedeemResponse>& fields) {
    fields.Add("status", &CodeRedeemResponse::status);
    fields.Add("rewards", &CodeRedeemResponse::rewards);
}

std::vector<Reward> CodeRedeemResponse::Rewards() const {
    if (status != "success") return {};
    if (!rewards) throw FormatError("A successful reply has no rewards.");
    std::vector<Reward> granted;
    ReadList<TokenType>(rewards->tokenRewards, granted);
    ReadList<TimeSkipLength>(rewards->timeSkipRewards, granted);
    return granted;
}

// Does not look at the status, unlike Rewards. Without a rewards section there is no number.
std::optional<int> CodeRedeemResponse::BundleId() const {
    return rewards ? ParseNumber<int>(rewards->bundleReward) : std::nullopt;
}

} // namespace Velmora::Games::Tidelorn::Game::UI
