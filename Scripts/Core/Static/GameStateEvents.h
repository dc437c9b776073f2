#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Core/Enums/GameStateOption.h"
#include "Scripts/ORM/Wrappers/Signals/Signal.h"

namespace Velmora::Games::Tidelorn::Core {

class Achievement;
class Activity;
class Boosts;
class Bundle;
class Creature;
class EventState;
class LoginBonus;
class Resources;
class Settings;
class Stats;
class Unlocks;
class Upgrade;
class VIP;

/// `T` only tells the sections' signals apart.
template <class T>
class UpdatedGameStateEventArgs {
public:
    explicit UpdatedGameStateEventArgs(GameStateOption change) : m_change(change) {}

    /// Every section of that save or load, not only `T`.
    GameStateOption Change() const { return m_change; }

private:
    GameStateOption m_change;
};

/// One change signal for each section. It fires for a load, and a frame after each save.
class GameStateEvents {
public:
    template <class T>
    using SectionSignal = ORM::Signal<UpdatedGameStateEventArgs<T>>;

    /// Fires after the signals of the sections.
    static inline ORM::Signal<GameStateOption> OnUpdatedGameState;
    static inline SectionSignal<Achievement> OnUpdatedAchievement;
    static inline SectionSignal<Activity> OnUpdatedActivity;
    static inline SectionSignal<Boosts> OnUpdatedBoosts;
    static inline SectionSignal<Bundle> OnUpdatedBundle;
    static inline SectionSignal<Creature> OnUpdatedCreature;
    static inline SectionSignal<LoginBonus> OnUpdatedLoginBonus;
    static inline SectionSignal<Resources> OnUpdatedResources;
    static inline SectionSignal<Settings> OnUpdatedSettings;
    static inline SectionSignal<Stats> OnUpdatedStats;
    static inline SectionSignal<Upgrade> OnUpdatedUpgrade;
    static inline SectionSignal<VIP> OnUpdatedVIP;
    static inline SectionSignal<EventState> OnUpdatedEvent;
    static inline SectionSignal<Unlocks> OnUpdatedUnlocks;

    static void InvokeEvent(GameStateOption change);
    /// At once on the main thread, on the next frame from any other.
    static void InvokeEventMainThread(GameStateOption change);
};

} // namespace Velmora::Games::Tidelorn::Core
