/*
 * Plays the game by itself in steps of one second and notes when each step was first reached. It
 * plays either without a break or in visits, between which the clock is skipped and the earnings
 * of the absence are collected. Both ways meet in PlayOneSecond, where the shopper, the optional
 * collector and the frames take their turns. OpenGame sets up the definitions, the state and the
 * managers that the rest works with.
 */
#include "Tools/Bot/Bot.h"

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Agents/AFKAgent.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/InputManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"

namespace Tools {

using namespace Velmora::Games::Tidelorn;
using namespace Core;
using namespace Game;
using namespace std::chrono_literals;

namespace {

constexpr auto VISIT = 10min;
/// Morning, noon, afternoon and evening.
constexpr std::array TIME_BETWEEN_VISITS{4h, 5h, 4h, 11h};
// Measured in game time since m_start, not in real time.
constexpr auto PATIENCE = std::chrono::days(365);
constexpr int SECONDS_BETWEEN_REWARDS = 10;
/// The player lets a skip's energy be spent before thinking of the next.
constexpr int SECONDS_BETWEEN_SKIPS = 120;

// Waiting for background work before each frame keeps its results from arriving in a different
// frame on each run.
void RunFrames(int count, double seconds = 0.02) {
    while (count-- > 0) {
        Engine::BackgroundJob::WaitForAll(60s);
        Engine::Runtime::Frame(seconds);
    }
}

void TapTheWater() { InputManager::OnWorldTap.Invoke(nullptr, {}); }

} // namespace

void Bot::OpenGame() {
    Engine::Template::Define(
        "Bot",
        R"(<Object><ActionQueue/><EventManager/><Object name="Definitions" template="Managers/DefinitionStore"/></Object>)")
        .Instantiate();
    GameState::Load();
    // Loading only starts with the call above; these frames carry it on before the managers are
    // made.
    RunFrames(20);
    Engine::Template("Game/Managers").Instantiate();
    RunFrames(5);
}

Bot::Bot(bool takesRewards) : m_start(Engine::Clock::UtcNow()), m_shopper(EventName::None) {
    if (takesRewards) m_collector.emplace();
    RunFrames(2);
    TapTheWater();
}

int Bot::Ascends() const { return GameState::Stats().TotalResets(); }

Engine::TimeSpan Bot::Elapsed() const { return Engine::Clock::UtcNow() - m_start; }

void Bot::PlaySteadilyUntil(const std::function<bool()>& isDone) {
    while (!isDone()) PlayOneSecond();
}

void Bot::VisitUntil(const std::function<bool()>& isDone) {
    for (std::size_t visit = 0; !isDone(); ++visit) {
        // The visit is taken off the gap, so visits begin the full gap apart: 4 hours less 10
        // minutes are skipped. The four gaps add up to 24 hours, which keeps the visits at the
        // same times each day.
        const auto absence = TIME_BETWEEN_VISITS[visit % TIME_BETWEEN_VISITS.size()] - VISIT;
        Engine::Clock::Skip(absence);
        ModifierStore::Instance()->UpdateModifiers(); // as a new start of the game does
        Collect(absence);

        const auto arrival = Elapsed();
        while (!isDone() && Elapsed() - arrival < VISIT) {
            PlayOneSecond();
            // Only in the first half of a visit, so that there is time left to play in the new
            // life.
            if (Elapsed() - arrival < VISIT / 2 && WantsToAscend()) Ascend();
        }
    }
}

void Bot::PlayOneSecond() {
    if (Elapsed() > PATIENCE) throw Engine::Exception(fmt::format("The bot is stuck at step {}", Step()));

    ++m_secondsPlayed;
    m_shopper->PlayOneSecond();
    if (m_collector && m_secondsPlayed % SECONDS_BETWEEN_REWARDS == 0) m_collector->CollectRewards();
    RunFrames(1, 1);
    // Emplace does nothing for a step that is already there, so the first time counts even when
    // the step is reached again after an ascend.
    m_discoveries.emplace(Step(), Elapsed());

    // A skip is wasted while the creatures of an earlier life are still coming back by themselves.
    const bool isAtFrontier = Step() == m_discoveries.rbegin()->first;
    // If step 12 was reached once and the bot is back at step 3, no skip is taken until it stands
    // at 12 again.
    if (m_collector && isAtFrontier && m_secondsPlayed % SECONDS_BETWEEN_SKIPS == 0) {
        if (const auto skip = m_collector->TakeTimeSkip()) Collect(*skip);
    }
}

void Bot::Collect(Engine::TimeSpan absence) {
    AFKAgent earnings(absence);
    while (!earnings.IsInitialized()) RunFrames(1);
    earnings.IsFree() ? earnings.CollectDouble() : earnings.Collect();
}

/// Once a day at most, and only from a creature higher than at the last time.
bool Bot::WantsToAscend() const {
    // With 22 hours instead of 24, an ascend four minutes into one visit does not bar one a minute
    // into the same visit of the next day, 23 hours and 57 minutes later.
    return GameManager::CurrentMode() == ORM::GameMode::Default && Step() > m_stepOfLastAscend &&
           Elapsed() - m_lastAscend > 22h && !IsEvolving();
}

void Bot::Ascend() {
    // Noted before the reset, while Step() still gives the creature that was reached.
    m_stepOfLastAscend = Step();
    m_lastAscend = Elapsed();

    GameManager::Instance()->SetGameMode(ORM::GameMode::Prestige);
    if (!m_prestige.Reset()) throw Engine::Exception(fmt::format("The ascend from step {} was refused", Step()));
    RunFrames(3, 1);
    TapTheWater();
    BuyUpgrades();
    GameManager::Instance()->SetGameMode(ORM::GameMode::Default);
}

/// The cheapest first, but none of those that only help a player who spends currency.
void Bot::BuyUpgrades() {
    auto items = m_prestige.PrestigeItems();
    std::erase_if(items, [](const auto& item) {
        return item->Modifier().Type() == ORM::ModifierType::ShopPrice ||
               item->Modifier().Type() == ORM::ModifierType::ResetBuyPrice;
    });
    // Buys one level per round and chooses again, since an upgrade may have brought an item to its
    // maximum. The check for an empty list must come before min, which needs at least one element.
    // When the cheapest is refused the loop ends, and no dearer one is tried.
    do {
        std::erase_if(items, [](const auto& item) { return item->IsMaxLevel(); });
    } while (!items.empty() &&
             std::ranges::min(items, {}, [](const auto& item) { return item->Cost().ToFloat(); })->Upgrade());
}

void Bot::EnterEvent() {
    GameManager::Instance()->SetGameMode(ORM::GameMode::Event);
    m_shopper.emplace(GameManager::Instance()->EventName());
    // The event has steps of its own, so earlier discoveries would distort the frontier. Resetting
    // m_start makes Elapsed(), and with it the patience, begin at zero.
    m_discoveries.clear();
    m_start = Engine::Clock::UtcNow();
    RunFrames(2);
}

} // namespace Tools
