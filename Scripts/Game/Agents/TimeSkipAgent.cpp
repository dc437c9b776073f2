/*
 * Builds one entry for each row of OFFERS once the prices are loaded, and sells through those
 * entries. An entry stores its price but reads tokens and currency from GameState whenever it is
 * asked, so its answers need no refresh. Updates of boosts or resources therefore only send
 * signals: first OnChange of the entries, then the agent's own change.
 */
#include "Scripts/Game/Agents/TimeSkipAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

namespace {

constexpr int INTRODUCTORY_SKIPS = 3;

constexpr std::pair<TimeSkipLength, PriceCurrencyName> OFFERS[] = {
    {TimeSkipLength::None, PriceCurrencyName::None},        {TimeSkipLength::M15, PriceCurrencyName::None},
    {TimeSkipLength::H3, PriceCurrencyName::TimeSkip_H3},   {TimeSkipLength::H8, PriceCurrencyName::TimeSkip_H8},
    {TimeSkipLength::H24, PriceCurrencyName::TimeSkip_H24}, {TimeSkipLength::H136, PriceCurrencyName::TimeSkip_H136},
};

// With 2 tokens used and no longer ones held this is true; the third use, or a single longer
// token, makes it false.
bool IsNewToSkips(const Boosts& boosts) {
    return boosts.TimeSkipToken3Used() < INTRODUCTORY_SKIPS && boosts.TimeSkipToken8() == 0 &&
           boosts.TimeSkipToken24() == 0 && boosts.TimeSkipToken136() == 0;
}

} // namespace

int TimeSkipAgent::TimeSkipEntry::FreeUses() const {
    // M15 reports 1 whatever is stored, so it stays free after Buy has written 1 - 1 = 0.
    return m_type == TimeSkipLength::M15 ? 1 : GameState::Boosts().TimeSkipTokens(m_type);
}

bool TimeSkipAgent::TimeSkipEntry::CanAfford() const {
    return IsFree() || GameState::Resources().Currency() >= m_price;
}

bool TimeSkipAgent::TimeSkipEntry::Buy() {
    // Tokens go before currency: with 2 left, one is taken and the price is not charged. A failed
    // payment returns before anything is counted or announced.
    if (IsFree()) {
        GameState::Boosts().SetTimeSkipTokens(m_type, FreeUses() - 1);
    } else if (!ResourceManager::Instance()->RemoveCurrency(m_price)) {
        return false;
    }

    GameState::Stats().CountTimeSkip();
    // Entries are shared pointers, so a caller may hold one longer than the agent lives.
    if (m_agent) m_agent->NotifyChange();
    return true;
}

void TimeSkipAgent::TimeSkipEntry::Update(bool ignoreUpdates) const {
    if (!ignoreUpdates) OnChange.Invoke();
}

TimeSkipAgent::TimeSkipAgent(Action onAgentInit, Action onAgentChange)
    : Agent("TimeSkipAgent"), m_isNew(IsNewToSkips(GameState::Boosts())) {
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> TimeSkipAgent::Init() {
    const auto prices = co_await DefinitionStore::Require<PriceDefinition>();
    for (const auto& [length, priceKey] : OFFERS) {
        m_timeSkipEntries.push_back(
            std::make_shared<TimeSkipEntry>(*this, length, prices->FindPrice(priceKey).value_or(0)));
    }
}

void TimeSkipAgent::OnEnable() {
    const auto update = [this] { Update(false); };
    Observe(GameStateEvents::OnUpdatedBoosts, {this, update});
    Observe(GameStateEvents::OnUpdatedResources, {this, update});
}

std::shared_ptr<TimeSkipAgent::TimeSkipEntry> TimeSkipAgent::GetEntryByType(TimeSkipLength type) const {
    // Until Init has filled the list, the search finds nothing and the result is null.
    const auto found = std::ranges::find(m_timeSkipEntries, type, &TimeSkipEntry::Type);
    return found == m_timeSkipEntries.end() ? nullptr : *found;
}

void TimeSkipAgent::Update(bool ignoreUpdates) {
    for (const auto& entry : m_timeSkipEntries) entry->Update(ignoreUpdates);
    NotifyChange(ignoreUpdates);
}

} // namespace Velmora::Games::Tidelorn::Game
