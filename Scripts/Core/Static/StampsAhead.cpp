/*
 * Goes through the time stamps of a freshly loaded game and pulls back those that lie in the
 * future. `Settle` works out once how far the save's clock was ahead, then applies that to chests,
 * activity and bundles through `MoveBack`; the booster's end has a rule of its own, as it normally
 * lies ahead.
 */
#include "Scripts/Core/Static/StampsAhead.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Enums/LootboxType.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

/// If it lies ahead of `now`: back by `ahead`, and to now at the latest. Counts what it moved.
template <class Setter>
void MoveBack(Engine::DateTime stamp, Engine::DateTime now, Engine::TimeSpan ahead, int& moved, Setter set) {
    // With now at 12:00 and the save's clock 3 hours ahead, a stamp of 14:00 becomes 11:00. One of
    // 16:00 would become 13:00, still ahead, and is cut to 12:00.
    if (stamp <= now) return;
    set(std::min(stamp - ahead, now));
    ++moved;
}

} // namespace

void StampsAhead::Settle(Engine::DateTime savedAt) {
    // A mocked game lives on a time line of its own.
    if (!GameState::IsInitialized() || GameState::IsMocked()) return;
    const Engine::DateTime now = TLTime::Now();
    // Zero if the save is not from the future; a stamp that still lies ahead then moves to now.
    const Engine::TimeSpan ahead = std::max(savedAt - now, Engine::TimeSpan(0));
    int moved = 0;

    Boosts& boosts = GameState::Boosts();
    if (const Engine::DateTime end = boosts.BoosterEndTime(); end > now) {
        const Engine::TimeSpan leftAtSave = std::max(end - savedAt, Engine::TimeSpan(0));
        // Saved at 15:00 with an end of 15:30, the boost had 30 minutes left, so at 12:00 it ends
        // at 12:30. The end only ever moves earlier: a save from the past, whose remaining time
        // would reach beyond it, leaves it alone.
        if (now + leftAtSave < end) {
            boosts.SetBoosterEndTime(now + leftAtSave);
            ++moved;
        }
    }

    LoginBonus& chests = GameState::LoginBonus();
    for (const LootboxType chest : {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold}) {
        MoveBack(chests.LastOpened(chest), now, ahead, moved,
                 [&](Engine::DateTime time) { chests.SetLastOpened(chest, time); });
    }

    Activity& activity = GameState::Activity();
    MoveBack(activity.LastStreakRegisterd(), now, ahead, moved,
             [&](Engine::DateTime time) { activity.SetLastStreakRegisterd(time); });
    MoveBack(activity.StartTime(), now, ahead, moved, [&](Engine::DateTime time) { activity.SetStartTime(time); });
    // The absence too counts on from where it stood by the other clock.
    MoveBack(activity.LastOnline(), now, ahead, moved, [&](Engine::DateTime time) { activity.SetLastOnline(time); });

    for (const auto& bundle : GameState::Bundles()) {
        MoveBack(bundle->UnlockTime(), now, ahead, moved, [&](Engine::DateTime time) { bundle->SetUnlockTime(time); });
        MoveBack(bundle->BuyTime(), now, ahead, moved, [&](Engine::DateTime time) { bundle->SetBuyTime(time); });
        MoveBack(bundle->LastClaimTime(), now, ahead, moved,
                 [&](Engine::DateTime time) { bundle->SetLastClaimTime(time); });
    }

    if (moved > 0) {
        Engine::Log::Warning(
            "[Time] {} stamps of the loaded game lay ahead of the game's clock, which is {:.0f} s behind "
            "the save's: they move back",
            moved, Engine::TotalSeconds(ahead));
    }
}

} // namespace Velmora::Games::Tidelorn::Core
