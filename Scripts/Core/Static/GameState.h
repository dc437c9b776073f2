#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Scripts/Core/Sections/Achievement.h"
#include "Scripts/Core/Sections/Activity.h"
#include "Scripts/Core/Sections/Boosts.h"
#include "Scripts/Core/Sections/Bundle.h"
#include "Scripts/Core/Sections/Creature.h"
#include "Scripts/Core/Sections/EventState.h"
#include "Scripts/Core/Sections/LoginBonus.h"
#include "Scripts/Core/Sections/Resources.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Sections/Stats.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Sections/Upgrade.h"
#include "Scripts/Core/Sections/VIP.h"
#include "Scripts/Core/Services/Save/SaveValues.h"

namespace Velmora::Games::Tidelorn::Core {

class ISaveService;

/// The one copy of the player's progress: thirteen sections, which save themselves when they are changed. Each save
/// goes to a mirror on the device at once, and to the save service in a batch. Docs/Saves.md has the whole story.
///
/// The getters throw before the first load. A load replaces the sections, so ask again after every wait.
class GameState {
public:
    static Core::Settings& Settings() { return Slot<Core::Settings>(); }
    static Core::Resources& Resources() { return Slot<Core::Resources>(); }
    static RecordList<Creature>& Creatures() { return Slot<RecordList<Creature>>(); }
    static Core::Boosts& Boosts() { return Slot<Core::Boosts>(); }
    static RecordList<Achievement>& Achievements() { return Slot<RecordList<Achievement>>(); }
    static RecordList<Upgrade>& Upgrades() { return Slot<RecordList<Upgrade>>(); }
    static Core::LoginBonus& LoginBonus() { return Slot<Core::LoginBonus>(); }
    static RecordList<Bundle>& Bundles() { return Slot<RecordList<Bundle>>(); }
    static Core::VIP& VIP() { return Slot<Core::VIP>(); }
    static Core::Activity& Activity() { return Slot<Core::Activity>(); }
    static Core::Stats& Stats() { return Slot<Core::Stats>(); }
    static EventState& Event() { return Slot<EventState>(); }
    static Core::Unlocks& Unlocks() { return Slot<Core::Unlocks>(); }

    /// Fills the slot of a section or list, without a save or a signal.
    template <class T>
    static void Install(std::shared_ptr<T> section) {
        m_slot<T> = std::move(section);
    }
    template <std::derived_from<GameStateContentBase> T>
    static void Install(T& section) {
        Install(std::static_pointer_cast<T>(section.shared_from_this()));
    }

    static bool IsInitialized() { return m_slot<Core::Settings> != nullptr; }
    static bool IsLoading();

    /// Mock mode plays a separate game that stays on the device. After leaving it nothing is saved until a load.
    static bool IsMocked();
    static void SetIsMocked(bool isMocked);
    static std::string_view KeyPrefix() { return IsMocked() ? "Mock" : ""; }

    /// Reads the save service's copy and the device's, and installs the better one. If that fails, nothing has been
    /// changed or overwritten. Does nothing while a load is running.
    static Engine::Task<> Load() { return Init(false); }
    static Engine::Task<> Init(bool ignoreEvents);
    /// Deletes the player's progress and starts a new game.
    static Engine::Task<> Reset(bool ignoreEvents);
    /// Ends the game in the slots, as a new loading scene does: what the frame's end would save is saved, and every
    /// slot and what was worked out from it is emptied, so that whoever waits for the saved game waits for the next.
    static void Unload();

    /// Writes the sections to the mirror and marks them for the next batch, which leaves at the end of this frame if
    /// the save is forced. The change signals follow on the next frame.
    static void SaveSync(GameStateOption keys, bool force = false, bool ignoreEvents = false);
    /// The same, but a forced save ends only when the save service has answered.
    static Engine::Task<> Save(GameStateOption keys, bool force, bool ignoreEvents);
    /// Has a section that was changed without a save travel with the next save of any other.
    static void NoteSilentChange(GameStateOption key);
    /// Sends whatever is pending at the end of this frame, pause or quit. Ends when the save service has answered.
    static Engine::Task<> Flush() { return Save(GameStateOption::None, true, true); }
    /// The same, and tells whether the save service then holds every change made before the call.
    static Engine::Task<bool> FlushAll();

    /// The stored texts of these sections, followed by the time.
    static SaveValues GetValues(GameStateOption keys);
    /// Fills every slot, or throws and fills none. Returns the sections that had no entry and start from defaults.
    static GameStateOption LoadFromJson(const SaveValues& values);
    /// Throws what LoadFromJson would throw, and fills nothing.
    static void CheckReadable(const SaveValues& values);
    /// Rebuilds what is derived from this section.
    static void UpdateHelpers(GameStateOption key);

    /// A load keeps this service unless the player is signed in to the cloud.
    static void SetSaveService(std::shared_ptr<ISaveService> service);

    /// The sections whose text for the mirror is made when its batch is closed, from a copy taken at each save.
    static constexpr GameStateOption STAGED_LATER = GameStateOption::Resources | GameStateOption::Stats;
    /// Copies those of the keys, and marks them changed in the mirror.
    static void StageLater(GameStateOption keys);

private:
    [[noreturn]] static void ThrowNotLoaded();

    template <class T>
    static T& Slot() {
        if (!m_slot<T>) ThrowNotLoaded();
        return *m_slot<T>;
    }

    template <class T>
    static inline std::shared_ptr<T> m_slot;
};

} // namespace Velmora::Games::Tidelorn::Core
