/*
 * Declares the lifetime statistics: whole-number counters, three totals kept as HugeNumber, the
 * redeemed codes and the flag for a requested review. Each total can be replaced through its
 * setter, and the events that occur one at a time also have a Count method that does the addition.
 * Both ways end in Set, apart from action clicks, which are assigned directly. The fields are
 * private, so a change from outside passes through one of these methods.
 */
#pragma once

#include <string>
#include <vector>

#include "Scripts/Core/Enums/LootboxType.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Numbers/HugeNumber.h"

namespace Velmora::Games::Tidelorn::Core {

/// The lifetime counters and totals that conditions, achievements and the overview read.
class Stats final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Stats;

    static void Describe(Engine::Fields<Stats>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    /// Holds one empty text while no code has been redeemed.
    std::vector<std::string> RedeemedCodes() const;
    // Replaces the whole list, so codes missing from the argument are forgotten. Use
    // AddRedeemedCode to keep the earlier ones.
    void SetRedeemedCodes(const std::vector<std::string>& codes);
    // Adding the same code twice leaves one entry. The comparison is exact, so abc and ABC count
    // as two codes.
    void AddRedeemedCode(const std::string& code);
    bool ReviewRequested() const { return m_ReviewRequested; }
    void SetReviewRequested(bool value) { Set(m_ReviewRequested, value); }

    int TotalResets() const { return m_TotalResets; }
    // The setters for totals replace the value and do not add to it: to add 5 to a total of 20,
    // pass 25. They do not guard the caller's own sum against overflow either; only the Count
    // methods do that.
    void SetTotalResets(int value) { Set(m_TotalResets, value); }
    int TotalPayedResets() const { return m_TotalPayedResets; }
    // Changes this counter alone. A paid reset that should also appear in TotalResets needs a
    // second call, unlike a paid boost, where CountBoost raises both.
    void SetTotalPayedResets(int value) { Set(m_TotalPayedResets, value); }
    int TotalAdsWatched() const { return m_TotalAdsWatched; }
    void SetTotalAdsWatched(int value) { Set(m_TotalAdsWatched, value); }
    int TotalCurrency() const { return m_TotalCurrency; }
    void SetTotalCurrency(int value) { Set(m_TotalCurrency, value); }
    // Energy, permacoin and seasoncoin are HugeNumber values, so the int-based Count cannot serve
    // them. The caller works out the new total and passes it in.
    Numbers::HugeNumber TotalEnergy() const { return m_TotalEnergy; }
    void SetTotalEnergy(Numbers::HugeNumber value) { Set(m_TotalEnergy, value); }
    Numbers::HugeNumber TotalPermacoin() const { return m_TotalPermacoin; }
    void SetTotalPermacoin(Numbers::HugeNumber value) { Set(m_TotalPermacoin, value); }
    Numbers::HugeNumber TotalSeasoncoin() const { return m_TotalSeasoncoin; }
    void SetTotalSeasoncoin(Numbers::HugeNumber value) { Set(m_TotalSeasoncoin, value); }
    int TotalCurrencyBundles() const { return m_TotalCurrencyBundles; }
    void SetTotalCurrencyBundles(int value) { Set(m_TotalCurrencyBundles, value); }
    int TotalBundles() const { return m_TotalBundles; }
    void SetTotalBundles(int value) { Set(m_TotalBundles, value); }
    int TotalTimeSkips() const { return m_TotalTimeSkips; }
    void SetTotalTimeSkips(int value) { Set(m_TotalTimeSkips, value); }
    int TotalEvolutions() const { return m_TotalEvolutions; }
    void SetTotalEvolutions(int value) { Set(m_TotalEvolutions, value); }
    int TotalRandomClickables() const { return m_TotalRandomClickables; }
    void SetTotalRandomClickables(int value) { Set(m_TotalRandomClickables, value); }
    int TotalBronzeChests() const { return m_TotalBronzeChests; }
    void SetTotalBronzeChests(int value) { Set(m_TotalBronzeChests, value); }
    int TotalSilverChests() const { return m_TotalSilverChests; }
    void SetTotalSilverChests(int value) { Set(m_TotalSilverChests, value); }
    int TotalGoldChests() const { return m_TotalGoldChests; }
    void SetTotalGoldChests(int value) { Set(m_TotalGoldChests, value); }
    int TotalBoosts() const { return m_TotalBoosts; }
    void SetTotalBoosts(int value) { Set(m_TotalBoosts, value); }
    int TotalPayedBoosts() const { return m_TotalPayedBoosts; }
    void SetTotalPayedBoosts(int value) { Set(m_TotalPayedBoosts, value); }
    int TotalSeasonpassClaims() const { return m_TotalSeasonpassClaims; }
    void SetTotalSeasonpassClaims(int value) { Set(m_TotalSeasonpassClaims, value); }

    int ActionClicks() const { return m_ActionClicks; }
    /// Does not save, since it changes on every tap.
    void SetActionClicks(int value) { m_ActionClicks = value; }
    int ActionEventClicks() const { return m_ActionEventClicks; }
    // Event and redeem clicks have no Count method, so the caller reads the old value, adds to it
    // and sets the result.
    void SetActionEventClicks(int value) { Set(m_ActionEventClicks, value); }
    int ActionFeedbackClicks() const { return m_ActionFeedbackClicks; }
    void SetActionFeedbackClicks(int value) { Set(m_ActionFeedbackClicks, value); }
    int ActionRedeemClicks() const { return m_ActionRedeemClicks; }
    void SetActionRedeemClicks(int value) { Set(m_ActionRedeemClicks, value); }
    int ActionSocialClicks() const { return m_ActionSocialClicks; }
    void SetActionSocialClicks(int value) { Set(m_ActionSocialClicks, value); }

    /// Each of these raises its counters by one, stopping at the largest int.
    void CountActionClick();
    void CountAdWatched() { Count(m_TotalAdsWatched); }
    // Pass true only for a paid boost; the overall counter rises in either case.
    void CountBoost(bool isPayed);
    void CountBundle() { Count(m_TotalBundles); }
    void CountChest(LootboxType chest);
    void CountCurrencyBundle() { Count(m_TotalCurrencyBundles); }
    void CountEvolution() { Count(m_TotalEvolutions); }
    void CountFeedbackClick() { Count(m_ActionFeedbackClicks); }
    void CountSocialClick() { Count(m_ActionSocialClicks); }
    void CountRandomClickable() { Count(m_TotalRandomClickables); }
    void CountSeasonpassClaim() { Count(m_TotalSeasonpassClaims); }
    void CountTimeSkip() { Count(m_TotalTimeSkips); }

private:
    // The argument must be a field of this object, because Set is called on this object with it.
    void Count(int& counter);

    // One comma-separated text, split anew on each call of RedeemedCodes. Code that checks many
    // entries should fetch the list once.
    std::string m_RedeemedCodes;
    bool m_ReviewRequested = false;
    int m_TotalResets = 0;
    int m_TotalPayedResets = 0;
    int m_TotalAdsWatched = 0;
    int m_TotalCurrency = 0;
    Numbers::HugeNumber m_TotalEnergy;
    Numbers::HugeNumber m_TotalPermacoin;
    Numbers::HugeNumber m_TotalSeasoncoin;
    int m_TotalCurrencyBundles = 0;
    int m_TotalBundles = 0;
    int m_TotalTimeSkips = 0;
    int m_TotalEvolutions = 0;
    int m_TotalRandomClickables = 0;
    int m_TotalBronzeChests = 0;
    int m_TotalSilverChests = 0;
    int m_TotalGoldChests = 0;
    int m_TotalBoosts = 0;
    int m_TotalPayedBoosts = 0;
    int m_TotalSeasonpassClaims = 0;
    // Changed without a save of its own, so the latest taps reach storage only when something else
    // saves this section.
    int m_ActionClicks = 0;
    int m_ActionEventClicks = 0;
    int m_ActionFeedbackClicks = 0;
    int m_ActionRedeemClicks = 0;
    int m_ActionSocialClicks = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
