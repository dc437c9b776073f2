#include "Scripts/Core/Static/ClockSetBack.h"

#include "Engine/Core/Log.h"
#include "Scripts/Core/Enums/LootboxType.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

Engine::DateTime& LastReading() {
    static Engine::DateTime s_reading;
    return s_reading;
}

/// A stamp from which a wait runs: back by `span`, and to now at the latest. An unset stamp stays unset.
template <class Setter>
void MoveStart(Engine::DateTime stamp, Engine::TimeSpan span, Setter set) {
    const Engine::DateTime now = TLTime::Now();
    if (stamp <= now) return;
    set(std::min(stamp - span, now));
}

} // namespace

void ClockSetBack::AfterLoad(Engine::DateTime savedAt) {
    LastReading() = TLTime::Now();
    if (!GameState::IsInitialized() || GameState::IsMocked()) return;
    const Engine::TimeSpan span = savedAt - TLTime::Now();
    const bool hasGoneBack = span >= SMALLEST;
    if (hasGoneBack) Log(span);
    // Stamps that lie ahead of a clock that read the same when the game was saved come from an older build.
    Apply(hasGoneBack ? span : Engine::TimeSpan(0));
}

void ClockSetBack::Watch() {
    // A mocked game lives on a time line of its own, which says nothing of the device's clock.
    const bool isWatched = GameState::IsInitialized() && !GameState::IsMocked();
    const Engine::DateTime before = std::exchange(LastReading(), isWatched ? TLTime::Now() : Engine::DateTime());
    if (!isWatched || before == Engine::DateTime()) return;
    const Engine::TimeSpan span = before - TLTime::Now();
    if (span < SMALLEST) return;
    Log(span);
    Apply(span);
}

void ClockSetBack::Log(Engine::TimeSpan span) {
    Engine::Log::Warning("[Time] The clock has gone back by {:.0f} s: the game's stamps move back with it",
                         Engine::TotalSeconds(span));
}

void ClockSetBack::Apply(Engine::TimeSpan span) {
    const Engine::DateTime now = TLTime::Now();
    Boosts& boosts = GameState::Boosts();
    if (boosts.BoosterEndTime() > now && span > Engine::TimeSpan(0)) {
        boosts.SetBoosterEndTime(boosts.BoosterEndTime() - span);
    }

    LoginBonus& chests = GameState::LoginBonus();
    for (const LootboxType chest : {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold}) {
        MoveStart(chests.LastOpened(chest), span, [&](Engine::DateTime time) { chests.SetLastOpened(chest, time); });
    }

    Activity& activity = GameState::Activity();
    MoveStart(activity.LastStreakRegisterd(), span,
              [&](Engine::DateTime time) { activity.SetLastStreakRegisterd(time); });
    MoveStart(activity.StartTime(), span, [&](Engine::DateTime time) { activity.SetStartTime(time); });

    for (const auto& bundle : GameState::Bundles()) {
        MoveStart(bundle->UnlockTime(), span, [&](Engine::DateTime time) { bundle->SetUnlockTime(time); });
        MoveStart(bundle->BuyTime(), span, [&](Engine::DateTime time) { bundle->SetBuyTime(time); });
        MoveStart(bundle->LastClaimTime(), span, [&](Engine::DateTime time) { bundle->SetLastClaimTime(time); });
    }
}

} // namespace Velmora::Games::Tidelorn::Core
