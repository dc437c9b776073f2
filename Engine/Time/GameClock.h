#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "Engine/Time/DateTime.h"

namespace Engine {

class PreferenceStore;

/// The game's own time, which no setting of the device's clock moves. It never goes back. Within one boot of the
/// machine it runs with the boot clock, across restarts of the game too; across a restart of the machine only the wall
/// clock can tell what passed, so it takes the later of its own last time and the wall clock's.
class GameClock {
public:
    /// The clocks at one moment: the boot, how long it has run, and a time of day.
    struct Mark {
        std::string BootId;
        TimeSpan SinceBoot{};
        DateTime Now;

        bool operator==(const Mark&) const = default;
    };

    /// The game's time at `reading`, whose `Now` is the wall clock's, after the game's last mark if it has one.
    static DateTime Advance(const std::optional<Mark>& last, const Mark& reading);

    /// Goes on from the mark that the store keeps, and keeps the marks there from now on, on the main thread. What was
    /// read before is forgotten: a store that has not been opened yet knows nothing of the game's past.
    void KeepIn(PreferenceStore& store);
    /// The game's time at `reading`, which becomes the last mark; on any thread. The store is told on the main thread.
    DateTime Read(const Mark& reading);
    /// Forgets the last mark, as on a machine that the game has never run on: the next reading is the wall clock's.
    void Forget();

private:
    static constexpr const char* KEY = "GameClock";

    std::mutex m_mutex;
    std::optional<Mark> m_last;
    PreferenceStore* m_store = nullptr;
};

} // namespace Engine
