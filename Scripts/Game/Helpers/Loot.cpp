/*
 * Rolls rewards from a pool and grants lists of them in a game mode. Draw decides on the copies of
 * each reward independently, so one draw can hold several rewards. Both claiming functions share a
 * loop that ends at the first failure, and differ in what becomes of the rewards granted before
 * it.
 */
#include "Scripts/Game/Helpers/Loot.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time/Random.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using Core::Reward;

namespace {

std::size_t RollCopies(float percent, Loot::Tie tie) {
    const auto certain = static_cast<std::size_t>(percent > 100 ? std::nearbyint(percent / 100) : 0);
    // Exactly 100 is kept as it is, because its remainder would be 0 and the sure copy would be
    // lost.
    const float chance = percent == 100 ? percent : std::fmod(percent, 100.0f);
    const auto roll = static_cast<float>(Engine::Random::Range(0, 100));
    // With a chance of 30 the rolls 0 to 29 win, and Tie::Wins adds the roll of 30.
    return certain + (chance > roll || (chance == roll && tie == Loot::Tie::Wins));
}

/// The number of rewards that were granted.
std::size_t ClaimUntilFailure(std::span<const Reward> rewards, ORM::GameMode gameMode) {
    // Also the index of the reward that failed, if one did; those after it are not tried.
    std::size_t granted = 0;
    while (granted < rewards.size() && rewards[granted].Claim(gameMode)) ++granted;
    return granted;
}

} // namespace

std::vector<Reward> Loot::Draw(std::span<const Reward> pool, Tie tie) {
    std::vector<Reward> drawn;
    for (const Reward& reward : pool) drawn.insert(drawn.end(), RollCopies(reward.Probability(), tie), reward);
    // Among equally rare rewards the first in the pool is taken.
    if (drawn.empty() && !pool.empty()) drawn.push_back(std::ranges::min(pool, {}, &Reward::Probability));
    return drawn;
}

std::vector<Reward> Loot::Collapse(std::span<const Reward> rewards, ORM::GameMode gameMode) {
    const ResourceManager* resources = ResourceManager::Exists() ? ResourceManager::Instance().Get() : nullptr;
    return Core::RewardExtensions::Collapse(rewards, resources, gameMode);
}

bool Loot::Claim(std::span<const Reward> rewards, ORM::GameMode gameMode) {
    return ClaimUntilFailure(rewards, gameMode) == rewards.size();
}

bool Loot::ClaimWithRollback(std::span<const Reward> rewards, ORM::GameMode gameMode) {
    const std::size_t granted = ClaimUntilFailure(rewards, gameMode);
    if (granted == rewards.size()) return true;
    // The reward that failed is not rolled back, so a failing Claim must not leave a part of it
    // granted.
    for (const Reward& reward : rewards.first(granted)) reward.Rollback(gameMode);
    return false;
}

} // namespace Velmora::Games::Tidelorn::Game
