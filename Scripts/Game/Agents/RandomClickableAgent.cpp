/*
 * Rolls for a shooting star on a repeating timer and hands out its reward, either at once or after
 * an advert. The rate from the modifiers sets how fast the chance grows, and each failed roll
 * carries the chance over to the next. Init and each new star collapse the loot into one pool for
 * the main game and one for the event. A claim draws from one of them and ends in OnClaimed or
 * OnClaimFailed.
 */
#include "Scripts/Game/Agents/RandomClickableAgent.h"

#include "Engine/Time/Random.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Helpers/Loot.h"
#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using ORM::GameMode;

namespace {

constexpr double SECONDS_BETWEEN_ROLLS = 60;

} // namespace

RandomClickableAgent::RandomClickableAgent(Action onAgentInit, Action onAgentChange, Action onSpawn)
    : Agent("RandomClickableAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
    OnSpawn.Subscribe(onSpawn);
}

Engine::Task<> RandomClickableAgent::Init() {
    const auto lootboxes = co_await DefinitionStore::Require<LootboxDefinition>();
    m_lootboxData = (*lootboxes)[LootboxType::RandomClickable];
    // Without a resource manager no timer starts, so no star comes by itself.
    if (!ResourceManager::Exists()) co_return;

    CollapseRewards();
    // A minute that ends while the game is paused gets no roll.
    m_timer.Repeat(SECONDS_BETWEEN_ROLLS, {this, &RandomClickableAgent::CheckForSpawn}, Engine::TimeBase::Real,
                   Engine::PausedTick::Skipped);
    Update(true);
}

void RandomClickableAgent::OnEnable() {
    const auto update = [this] { Update(false); };
    Observe(GameStateEvents::OnUpdatedUpgrade, {this, update});
    Observe(GameStateEvents::OnUpdatedVIP, {this, update});
    Observe(ModifierStore::OnModifiersUpdated, {this, update});
}

bool RandomClickableAgent::IsFree() { return ModifierStore::Instance()->IsRandomClickableFree(); }

void RandomClickableAgent::Update(bool ignoreUpdates) {
    // Until the modifiers are ready the rate stays at its default.
    if (!ModifierStore::IsInitializedStatic()) return;
    const float modified = ModifierStore::Instance()->GetRandomClickableRate(GameManager::CurrentMode()).FloatValue();
    // Zero would otherwise end up as the divisor in CheckForSpawn.
    const float rate = modified == 0 ? DEFAULT_RATE : modified;
    if (std::exchange(m_baseRate, rate) != rate) NotifyChange(ignoreUpdates);
}

void RandomClickableAgent::CheckForSpawn() {
    // Returns before the counters move, so the chance built up so far is kept for the next roll
    // that counts.
    if (SystemManager::IsPaused() || !GameManager::Exists() || GameManager::CurrentMode() == GameMode::Prestige) return;
    ++m_timeSinceLastSpawn;
    // At the default rate of 6000 a roll adds 100 / 6000, about 0.017, so 60 failed rolls add up
    // to about 1 percent. A rate of 100 would add 1 percent each time.
    m_rate += 100 / m_baseRate;
    if (m_rate <= static_cast<float>(Engine::Random::Range(0, 100))) return;

    m_rate = 0;
    m_timeSinceLastSpawn = 0;
    if (!ResourceManager::Exists()) return;
    // The pools are renewed before the signal, so a listener that claims at once draws from the
    // new ones.
    CollapseRewards();
    OnSpawn.Invoke();
}

void RandomClickableAgent::CollapseRewards() {
    m_rewardsDefault = Loot::Collapse(m_lootboxData.Rewards(), GameMode::Default);
    m_rewardsEvent = Loot::Collapse(m_lootboxData.Rewards(), GameMode::Event);
}

void RandomClickableAgent::Claim(GameMode gameMode, LootAnswer onAnswered) {
    if (IsFree()) {
        GetReward(gameMode, onAnswered);
    } else {
        // Holds the mode and the callback by value, as the advert may answer after Claim has
        // returned.
        const auto grant = [this, gameMode, onAnswered] { GetReward(gameMode, onAnswered); };
        // A copy, so that a dialog which opens later does not hear of this advert.
        const auto fail = [onFailed = OnClaimFailed, onAnswered] {
            onFailed.Invoke();
            onAnswered(nullptr);
        };
        AdsManager::ShowAdWhenReady({this, grant}, {this, fail});
    }
    GameState::Stats().CountRandomClickable();
}

void RandomClickableAgent::GetReward(GameMode gameMode, const LootAnswer& onAnswered) {
    const auto& pool = gameMode == GameMode::Event ? m_rewardsEvent : m_rewardsDefault;
    const RandomClickableEventArgs claimed{m_lootboxData, Loot::Draw(pool, Loot::Tie::Loses)};
    // An empty draw and a refused grant end alike: the failure signal, then a null answer.
    if (claimed.Rewards.empty() || !Loot::Claim(claimed.Rewards, gameMode)) {
        OnClaimFailed.Invoke();
        return onAnswered(nullptr);
    }
    OnClaimed.Invoke(this, claimed);
    // Points at a local, so a receiver that needs the rewards later has to copy them.
    onAnswered(&claimed);
}

} // namespace Velmora::Games::Tidelorn::Game
