/*
 * Parses arbitrary bytes as the answer to a redeemed code and checks that an answer which parses
 * grants rewards only with the status "success", and that each of them gives something.
 */
#include "Engine/Data/Fields.h"
#include "Scripts/Game/UI/Modals/CodeRedeemResponse.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {

using namespace Velmora::Games::Tidelorn;

void RedemptionReply(std::string_view input) {
    Game::UI::CodeRedeemResponse reply;
    std::vector<Core::Reward> rewards;
    try {
        Engine::FromJson(input, reply);
        rewards = reply.Rewards();
    } catch (const Engine::Exception&) {
        // An engine exception is a proper refusal; any other kind escapes and ends the run.
        return;
    }
    reply.BundleId();
    Require(rewards.empty() || reply.status == "success", "only an accepted code grants anything");
    for (const Core::Reward& reward : rewards) {
        Require(reward.Token() > 0 || reward.TimeSkip() > 0, "a reward never takes away");
        reward.ToString();
        reward.Icon();
        if (reward.IsMergeable(rewards.front())) static_cast<void>(reward + rewards.front());
    }
}

} // namespace Fuzz
