/*
 * Turns one set of changed sections into signals: first those of the sections in the set, then the
 * general one. Each listener gets the whole set, so it can tell what else changed with its own
 * section.
 */
#include "Scripts/Core/Static/GameStateEvents.h"

#include "Engine/Async/Waits.h"

namespace Velmora::Games::Tidelorn::Core {

void GameStateEvents::InvokeEvent(GameStateOption change) {
    const auto invoke = [change]<class T>(GameStateOption section, SectionSignal<T>& signal) {
        if (HasFlag(change, section)) signal.Invoke(nullptr, UpdatedGameStateEventArgs<T>(change));
    };
    // The order is fixed by these calls, not by the caller: for Stats and Resources together,
    // Resources fires first.
    invoke(GameStateOption::Achievements, OnUpdatedAchievement);
    invoke(GameStateOption::Activity, OnUpdatedActivity);
    invoke(GameStateOption::Boosts, OnUpdatedBoosts);
    invoke(GameStateOption::Bundle, OnUpdatedBundle);
    invoke(GameStateOption::Creatures, OnUpdatedCreature);
    invoke(GameStateOption::LoginBonus, OnUpdatedLoginBonus);
    invoke(GameStateOption::Resources, OnUpdatedResources);
    invoke(GameStateOption::Settings, OnUpdatedSettings);
    invoke(GameStateOption::Stats, OnUpdatedStats);
    invoke(GameStateOption::Upgrade, OnUpdatedUpgrade);
    invoke(GameStateOption::VIP, OnUpdatedVIP);
    invoke(GameStateOption::Event, OnUpdatedEvent);
    invoke(GameStateOption::Unlocks, OnUpdatedUnlocks);
    // This one has no condition, so it fires even for an empty set.
    OnUpdatedGameState.Invoke(nullptr, change);
}

void GameStateEvents::InvokeEventMainThread(GameStateOption change) {
    ORM::ActionQueue::EnqueueFrame(Engine::Action::Unowned([change] { InvokeEvent(change); }));
}

} // namespace Velmora::Games::Tidelorn::Core
