/*
 * Fills the overview's text rows with the current bonuses and the lifetime statistics.
 * UpdateOverview redraws both groups at start, when the modifiers are updated and when the event
 * mode changes. It keeps no figures of its own: each pass reads them afresh from the modifier
 * store, the energy generator and the game state. Until the modifier store is initialised, a pass
 * does nothing.
 */
#include "Scripts/Game/UI/Content/OverviewContent.h"

#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/EnergyGenerator.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using namespace Core;
using Numbers::ResourceType;
using ResourceExtensions::ToStringSync;

ENGINE_BEHAVIOUR(OverviewContent);

namespace {

/// The multiplier in force, and in small type what it is without the base multiplier.
std::string WithOwnShare(const Modifier& multiplier, const Modifier& base) {
    // With a multiplier of 6 and a base of 2, the large figure is 6 and the small one 3, the part
    // this bonus has by itself.
    return fmt::format("{}<br/><size=0.7em><i>{}</i></size>", multiplier.ToUIString(),
                       multiplier.ForceDivide(base).ToUIString());
}

} // namespace

void OverviewContent::Describe(Engine::Fields<OverviewContent>& fields) {
    fields.Add("m_AFKEarnings", &OverviewContent::m_AFKEarnings);
    fields.Add("m_ModifierBase", &OverviewContent::m_ModifierBase);
    fields.Add("m_ModifierEnergyFeed", &OverviewContent::m_ModifierEnergyFeed);
    fields.Add("m_ModifierEnergyAFK", &OverviewContent::m_ModifierEnergyAFK);
    fields.Add("m_ModifierUpgradeCost", &OverviewContent::m_ModifierUpgradeCost);
    fields.Add("m_ModifierRandomClickable", &OverviewContent::m_ModifierRandomClickable);
    fields.Add("m_ModifierReset", &OverviewContent::m_ModifierReset);
    fields.Add("m_ModifierResetPrice", &OverviewContent::m_ModifierResetPrice);
    fields.Add("m_StatisticsTotalClicks", &OverviewContent::m_StatisticsTotalClicks);
    fields.Add("m_StatisticsTotalResets", &OverviewContent::m_StatisticsTotalResets);
    fields.Add("m_StatisticsTotalEvolutions", &OverviewContent::m_StatisticsTotalEvolutions);
    fields.Add("m_StatisticsTotalRandomClickables", &OverviewContent::m_StatisticsTotalRandomClickables);
    fields.Add("m_StatisticsTotalEnergy", &OverviewContent::m_StatisticsTotalEnergy);
    fields.Add("m_StatisticsTotalPermacoins", &OverviewContent::m_StatisticsTotalPermacoins);
    fields.Add("m_StatisticsTotalSeasoncoins", &OverviewContent::m_StatisticsTotalSeasoncoins);
    fields.Add("m_EntryReset", &OverviewContent::m_EntryReset);
    fields.Add("m_EntryResetPrice", &OverviewContent::m_EntryResetPrice);
}

void OverviewContent::OnEnable() {
    m_subscriptions.Add(ModifierStore::OnModifiersUpdated, {this, &OverviewContent::UpdateOverview});
    m_subscriptions.Add(GameManager::OnEventModeChange, {this, &OverviewContent::UpdateOverview});
}

void OverviewContent::UpdateOverview() {
    // OnStart can come before the store is ready. The statistics wait as well, and
    // OnModifiersUpdated brings the next attempt.
    if (!ModifierStore::IsInitializedStatic()) return;
    ShowModifiers();
    ShowStatistics();
}

void OverviewContent::ShowModifiers() {
    // EventName::None stands for the main game. The same value goes to the store's getters that
    // depend on the mode, so that their rows belong to one economy.
    const EventName event = GameManager::Instance()->EventNameIfOpen();
    const bool isMainGame = event == EventName::None;
    const EnergyGenerator& generator = *EnergyGenerator::Instance();
    const ModifierStore& store = *ModifierStore::Instance();
    // Read once, as it is both a row of its own and the divisor for the two energy rows below.
    const Modifier base = store.GetBaseMultiplier(event);

    m_AFKEarnings->SetValue(
        "value", ToStringSync(isMainGame ? generator.ResourcePerSecond() : generator.EventResourcePerSecond()) + "/s");
    m_ModifierBase->SetValue("value", base.ToUIString());
    m_ModifierEnergyFeed->SetValue("value", WithOwnShare(store.GetEnergyFeedMultiplier(event), base));
    m_ModifierEnergyAFK->SetValue("value", WithOwnShare(store.GetEnergyAFKMultiplier(event), base));
    // This row and the next show the plain modifier, with no share split off by the base.
    m_ModifierUpgradeCost->SetValue("value", store.GetUpgradeCostPrice(event).ToUIString());
    m_ModifierRandomClickable->SetValue("value", store.GetRandomClickableRate(event).ToUIString());
    m_ModifierReset->SetValue("value", store.ResetMultiplier().ToUIString());
    m_ModifierResetPrice->SetValue("value", store.ResetBuyPrice().ToUIString());
    // The reset values take no event and are filled in either mode; in an event their rows are
    // just hidden.
    m_EntryReset->SetActive(isMainGame);
    m_EntryResetPrice->SetActive(isMainGame);
}

void OverviewContent::ShowStatistics() {
    const Stats& stats = GameState::Stats();
    m_StatisticsTotalClicks->SetValue("value", stats.ActionClicks());
    m_StatisticsTotalResets->SetValue("value", stats.TotalResets());
    m_StatisticsTotalEvolutions->SetValue("value", stats.TotalEvolutions());
    m_StatisticsTotalRandomClickables->SetValue("value", stats.TotalRandomClickables());
    m_StatisticsTotalEnergy->SetValue("value", ToStringSync(stats.TotalEnergy()));
    // The coin totals are paired with their resource type here for the formatting; the energy
    // total is passed as it is.
    m_StatisticsTotalPermacoins->SetValue("value", ToStringSync({ResourceType::Permacoin, stats.TotalPermacoin()}));
    m_StatisticsTotalSeasoncoins->SetValue("value", ToStringSync({ResourceType::Seasoncoin, stats.TotalSeasoncoin()}));
}

} // namespace Velmora::Games::Tidelorn::Game::UI
