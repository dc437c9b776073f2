/*
 * Turns the redeemed codes between a list and the single text that is stored, and raises the
 * lifetime counters. AddRedeemedCode reads the list with RedeemedCodes and writes it back with
 * SetRedeemedCodes, so the text format is known to those two alone. Counting goes through Count,
 * except for action clicks, which take a path of their own.
 */
#include "Scripts/Core/Sections/Stats.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void Stats::Describe(Engine::Fields<Stats>& fields) {
    fields.Add("m_RedeemedCodes", &Stats::m_RedeemedCodes);
    fields.Add("m_ReviewRequested", &Stats::m_ReviewRequested);
    fields.Add("m_TotalResets", &Stats::m_TotalResets);
    fields.Add("m_TotalPayedResets", &Stats::m_TotalPayedResets);
    fields.Add("m_TotalAdsWatched", &Stats::m_TotalAdsWatched);
    fields.Add("m_TotalCurrency", &Stats::m_TotalCurrency);
    fields.Add("m_TotalEnergy", &Stats::m_TotalEnergy);
    fields.Add("m_TotalPermacoin", &Stats::m_TotalPermacoin);
    fields.Add("m_TotalSeasoncoin", &Stats::m_TotalSeasoncoin);
    fields.Add("m_TotalCurrencyBundles", &Stats::m_TotalCurrencyBundles);
    fields.Add("m_TotalBundles", &Stats::m_TotalBundles);
    fields.Add("m_TotalTimeSkips", &Stats::m_TotalTimeSkips);
    fields.Add("m_TotalEvolutions", &Stats::m_TotalEvolutions);
    fields.Add("m_TotalRandomClickables", &Stats::m_TotalRandomClickables);
    fields.Add("m_TotalBronzeChests", &Stats::m_TotalBronzeChests);
    fields.Add("m_TotalSilverChests", &Stats::m_TotalSilverChests);
    fields.Add("m_TotalGoldChests", &Stats::m_TotalGoldChests);
    fields.Add("m_TotalBoosts", &Stats::m_TotalBoosts);
    fields.Add("m_TotalPayedBoosts", &Stats::m_TotalPayedBoosts);
    fields.Add("m_TotalSeasonpassClaims", &Stats::m_TotalSeasonpassClaims);
    fields.Add("m_ActionClicks", &Stats::m_ActionClicks);
    fields.Add("m_ActionEventClicks", &Stats::m_ActionEventClicks);
    fields.Add("m_ActionFeedbackClicks", &Stats::m_ActionFeedbackClicks);
    fields.Add("m_ActionRedeemClicks", &Stats::m_ActionRedeemClicks);
    fields.Add("m_ActionSocialClicks", &Stats::m_ActionSocialClicks);
}

void Stats::WriteToGameState() { GameState::Install(*this); }

std::vector<std::string> Stats::RedeemedCodes() const {
    // The parts are views into m_RedeemedCodes, so they are copied into strings; views would
    // dangle once the field changes.
    const std::vector<std::string_view> codes = Engine::Split(m_RedeemedCodes, ',');
    return {codes.begin(), codes.end()};
}

// A code must not contain a comma, since the single code A,B would read back as the two codes A
// and B.
void Stats::SetRedeemedCodes(const std::vector<std::string>& codes) {
    m_RedeemedCodes = fmt::to_string(fmt::join(codes, ","));
    Save(true, true);
}

void Stats::AddRedeemedCode(const std::string& code) {
    std::vector<std::string> codes = RedeemedCodes();
    // A code that is already listed ends here, without another save.
    if (std::ranges::find(codes, code) != codes.end()) return;
    // Drops the empty text that stands for no codes; otherwise the first code X would be stored as
    // ,X.
    std::erase(codes, "");
    codes.push_back(code);
    SetRedeemedCodes(codes);
}

// Bypasses Count, which would pass the value to Set on every tap.
void Stats::CountActionClick() { SetActionClicks(Engine::SaturatingAdd(m_ActionClicks, 1)); }

// Paid boosts are part of the total: one free and one paid boost raise the counters by 2 and 1.
void Stats::CountBoost(bool isPayed) {
    Count(m_TotalBoosts);
    if (isPayed) Count(m_TotalPayedBoosts);
}

// A chest of another type changes no counter.
void Stats::CountChest(LootboxType chest) {
    if (chest == LootboxType::Bronze) Count(m_TotalBronzeChests);
    if (chest == LootboxType::Silver) Count(m_TotalSilverChests);
    if (chest == LootboxType::Gold) Count(m_TotalGoldChests);
}

// Takes the field by reference, so the new value lands in the counter itself. At 2147483647 the
// sum stays there instead of overflowing into a negative number.
void Stats::Count(int& counter) { Set(counter, Engine::SaturatingAdd(counter, 1)); }

} // namespace Velmora::Games::Tidelorn::Core
