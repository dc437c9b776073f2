/*
 * Offers one chest at a time, each with its own cooldown, and lets the player open it by perk or
 * token, for currency or by watching an ad. Update() picks the chest and derives its price,
 * rewards and whether it is free; Claim() repeats that, settles the payment and passes on to
 * GetReward(), which draws and grants the loot and starts the cooldown. A claim is answered with
 * the opened chest, or with null if it fails.
 */
#include "Scripts/Game/Agents/LoginRewardAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Helpers/Loot.h"
#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"
#include "Scripts/Game/UI/Modals/RewardModal.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

namespace {

constexpr std::chrono::hours COOLDOWN{24};
// The order counts: the first chest is the only one before the shop is unlocked, and the earliest
// ready one is offered first.
constexpr std::array CHESTS{LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold};

std::span<const LootboxType> UnlockedChests() {
    return std::span(CHESTS).first(GameState::Unlocks().IsShopUnlocked() ? CHESTS.size() : 1);
}

bool HasPerk(LootboxType chest) {
    const auto modifiers = ModifierStore::Instance();
    if (chest == LootboxType::Bronze) return modifiers->IsBronceChestFree();
    return chest == LootboxType::Silver ? modifiers->IsSilverChestFree() : modifiers->IsGoldChestFree();
}

int PriceOf(LootboxType chest, const PriceDefinition& prices) {
    if (chest == LootboxType::Silver) return prices.GetPrice(PriceCurrencyName::DailyReward_Silver);
    return chest == LootboxType::Gold ? prices.GetPrice(PriceCurrencyName::DailyReward_Gold) : 0;
}

} // namespace

LoginRewardAgent::LoginRewardAgent(Action onAgentInit, Action onAgentChange,
                                   Signal<LoginRewardEventArgs>::Observer onOpened,
                                   Signal<EventArgs>::Observer onFailed)
    : Agent("LoginRewardAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
    OnOpened.Subscribe(onOpened);
    OnFailed.Subscribe(onFailed);
}

Engine::Task<> LoginRewardAgent::Init() {
    co_await ResourceManager::WaitForInitialization();
    m_lootboxDefinition = co_await DefinitionStore::Require<LootboxDefinition>();
    m_priceDefinition = co_await DefinitionStore::Require<PriceDefinition>();
    Update(true);
}

void LoginRewardAgent::OnEnable() {
    // None of these signals marks the end of a cooldown, so Claim() updates once more before it
    // decides.
    const auto update = [this] { Update(false); };
    Observe(GameStateEvents::OnUpdatedLoginBonus, {this, update});
    Observe(GameStateEvents::OnUpdatedUnlocks, {this, update});
    Observe(ResourceManager::OnCurrencyChange, {this, update});
    Observe(UI::RewardModal::OnClose, {this, update});
    Observe(ModifierStore::OnModifiersUpdated, {this, update});
}

bool LoginRewardAgent::CanAfford() const { return !IsPaid() || GameState::Resources().Currency() >= m_cost; }

Engine::DateTime LoginRewardAgent::NextTime(LootboxType chest) {
    return GameState::LoginBonus().LastOpened(chest) + COOLDOWN;
}

int LoginRewardAgent::Tokens(LootboxType chest) { return GameState::LoginBonus().Tokens(chest); }

bool LoginRewardAgent::IsChestOnCooldown(LootboxType chest) {
    return std::ranges::count(CHESTS, chest) > 0 && Time::Now() < NextTime(chest);
}

LootboxType LoginRewardAgent::GetActiveLoginBonus() {
    for (const LootboxType chest : UnlockedChests()) {
        if (Time::Now() > NextTime(chest)) return chest;
    }
    return LootboxType::None;
}

// The unlocked chest whose cooldown ends first. With bronze opened at 10:00 and silver at 09:00
// the same day, silver is next if the shop is unlocked; on a tie the earlier one in CHESTS wins.
LootboxType LoginRewardAgent::GetNextLoginBonus() { return std::ranges::min(UnlockedChests(), {}, &NextTime); }

void LoginRewardAgent::Update(bool ignoreUpdates) {
    // Init() loads the prices last, so once they are there the lootbox table is too.
    if (!m_priceDefinition) return;
    const LootboxType chest = GetActiveLoginBonus();
    // First, so that a chest without a price is never on offer at the price of another.
    m_cost = PriceOf(chest, *m_priceDefinition);
    m_currentLootboxType = chest;
    m_currentLootboxData = (*m_lootboxDefinition)[chest];
    m_currentLootboxRewards = Loot::Collapse(m_currentLootboxData.Rewards(), ORM::GameMode::Default);
    // IsReady() is tested first because HasPerk() would answer for None with the gold chest's
    // perk.
    m_isFree = IsReady() && (HasPerk(chest) || Tokens(chest) >= 1);
    NotifyChange(ignoreUpdates);
}

void LoginRewardAgent::Claim(LootAnswer onAnswered) {
    // What the player was shown. If the update finds another chest, or the same one no longer
    // free, the claim fails and the new offer is announced, so nobody pays for something that was
    // displayed as free. An empty chest also fails here, before any payment.
    const auto offer = [this] { return std::pair(m_currentLootboxType, m_isFree); };
    const auto shown = offer();
    Update(true);
    if (offer() != shown) NotifyChange();
    if (offer() != shown || m_currentLootboxRewards.empty()) return Fail(onAnswered);

    if (IsAd()) {
        // The ad takes the place of the price: the reward follows from its success callback, and
        // TakePrice() is not called.
        return AdsManager::ShowAdWhenReady({this, [this, onAnswered] { GetReward(onAnswered); }},
                                           {this, [this, onAnswered] { Fail(onAnswered); }});
    }
    if (!TakePrice()) return Fail(onAnswered);
    GetReward(onAnswered);
}

bool LoginRewardAgent::TakePrice() const {
    if (!m_isFree) return ResourceManager::Instance()->RemoveCurrency(m_cost);
    GameState::LoginBonus().SetTokens(m_currentLootboxType, Tokens(m_currentLootboxType) - 1);
    return true;
}

void LoginRewardAgent::GetReward(const LootAnswer& onAnswered) {
    // Copied because granting the loot can change the currency, and the update that follows sets
    // the current chest anew.
    const LootboxType chest = m_currentLootboxType;
    const LoginRewardEventArgs opened{m_currentLootboxData, Loot::Draw(m_currentLootboxRewards, Loot::Tie::Wins)};
    // A failure here returns before the cooldown starts, so it does not use up the chest's turn.
    if (opened.Rewards.empty() || !Loot::Claim(opened.Rewards, GameManager::CurrentMode())) return Fail(onAnswered);

    // Observers hear of the opening before the cooldown is saved; the update after it then moves
    // on to the next chest.
    OnOpened.Invoke(this, opened);
    GameState::LoginBonus().SetLastOpened(chest, Time::Now());
    GameState::Stats().CountChest(chest);
    Update(false);
    // Points to a local variable, so the receiver must copy what it wants to keep beyond the call.
    onAnswered(&opened);
}

void LoginRewardAgent::Fail(const LootAnswer& onAnswered) {
    OnFailed.Invoke(this, {});
    onAnswered(nullptr);
}

} // namespace Velmora::Games::Tidelorn::Game
