/*
 * Works out what a currency pack pays, credits it together with VIP experience, and counts the
 * purchase, which ends the first-pack sale. The callback and the signal run only after the reward
 * has been given.
 */
#include "Scripts/Game/Agents/CurrencyItem.h"

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using Core::GameState;

int CurrencyItem::RecievedAmount() const {
    // The sale doubles the amount before the modifier applies, so a first pack of 60 enters it as
    // 120.
    return ModifierStore::Instance()->ShopPrice().ModifyValue(DisplayAmount() * (IsOnSale() ? 2 : 1)).ToInt();
}

bool CurrencyItem::IsOnSale() { return GameState::Stats().TotalCurrencyBundles() <= 0; }
bool CurrencyItem::IsVIPReduced() { return ModifierStore::Instance()->ShopPrice().FloatValue() > 0; }
std::string CurrencyItem::VIPReduction() { return ModifierStore::Instance()->ShopPrice().ToUIString(); }

bool CurrencyItem::Buy(Engine::Callback<void(Numbers::Resource)> success) {
    // Read before GiveReward(), which counts the pack: afterwards the sale would be over and the
    // amount reported too low.
    const Numbers::Resource received(Numbers::ResourceType::Currency, RecievedAmount());
    if (!GiveReward()) return false;
    success(received);
    OnBuySuccess.Invoke(this, received);
    return true;
}

bool CurrencyItem::GiveReward() const {
    try {
        if (!ResourceManager::Instance()->AddCurrency(RecievedAmount())) return false;
        // At the limit of the integer the experience stays there instead of overflowing.
        GameState::VIP().SetTotalXp(Engine::SaturatingAdd(GameState::VIP().TotalXp(), XP()));
        GameState::Stats().CountCurrencyBundle();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Write(GameState::IsMocked() ? Engine::LogType::Warning : Engine::LogType::Error,
                           fmt::format("Error while giving reward: {}", error.what()));
        return false;
    }
}

} // namespace Velmora::Games::Tidelorn::Game
