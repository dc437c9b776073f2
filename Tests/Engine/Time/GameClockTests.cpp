/*
 * Drives the game's clock through steps of a stepped device clock and compares what passed in the
 * game. Each reading combines the boot id, the boot clock and the wall clock with the mark kept in
 * a preference store. Within one boot the boot clock decides; across boots the wall clock does,
 * but it cannot take the game's time back. The store has to be closed before a new one opens the
 * same file, since a launch learns of earlier readings through that file. The last tests check the
 * device clock itself, stepped and real.
 */
#include "Engine/Time/GameClock.h"

#include <fstream>
#include <memory>
#include <thread>

#include "Engine/Storage/PreferenceStore.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan YEAR = 24h * 365;

/// One thing that happens to the device.
struct Step {
    enum Kind { Play, SetClock, Suspend, Away, Restart, Reboot } What;
    TimeSpan Span;
};

/// A device with a stepped clock, and the game on it, whose clock keeps its marks in a store of its own.
class GameClockTest : public EngineTest {
protected:
    GameClockTest() { Launch(); }
    ~GameClockTest() override { m_store->Close(); }

    /// A device of its own, which the game has never seen.
    void Renew(int device) {
        // A new file name means that no mark is found, so the next reading starts from the wall
        // clock.
        m_store->Close();
        m_file = m_folder / ("device" + std::to_string(device) + ".db");
        Launch();
    }

    /// The game's time, after the steps, less what it was at the start.
    TimeSpan Passed(const std::vector<Step>& steps) {
        // This reading comes before the steps, so that a mark exists from which they can be
        // measured.
        const DateTime start = Read();
        for (const Step& step : steps) Take(step);
        return Read() - start;
    }

    DateTime Read() { return m_clock->Read({Clock::BootId(), Clock::SinceBoot(), Clock::UtcNow()}); }

    void Take(const Step& step) {
        switch (step.What) {
            case Step::Play: Clock::Skip(step.Span); break;
            case Step::SetClock: Clock::Set(step.Span); break;
            case Step::Suspend: Clock::Suspend(step.Span); break;
            case Step::Away: Clock::Skip(step.Span); break;
            case Step::Restart:
            case Step::Reboot:
                // The old store closes before time moves, so the span passes while no game runs,
                // and the next launch finds the last mark in the file.
                m_store->Close();
                (step.What == Step::Reboot ? Clock::Reboot : Clock::Skip)(step.Span);
                Launch();
                break;
        }
        // Reading after each step moves the mark along. Without it, several steps would be judged
        // as one, and a reboot followed by another would look like a single one.
        Read();
    }

    void Launch() {
        m_store = std::make_unique<PreferenceStore>();
        m_store->Open(m_file);
        m_clock = std::make_unique<GameClock>();
        m_clock->KeepIn(*m_store);
    }

    // Declared before the file path that is built from it, and so also destroyed after the store
    // whose file lies in it.
    Tests::TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder / "preferences.db";
    std::unique_ptr<GameClock> m_clock;
    std::unique_ptr<PreferenceStore> m_store;
};

TEST_F(GameClockTest, MovesByWhatPassedAsFarAsTheMachineCanTell) {
    using enum Step::Kind;
    // Across boots the later of the game's time and the wall clock wins. Rebooting by 24h, -24h
    // and 24h puts the wall clock at 24h, 0h and 24h while the game stays at 24h; another 48h
    // brings both to 72h.
    const std::pair<std::vector<Step>, TimeSpan> cases[] = {
        // Within one boot the wall clock earns nothing and costs nothing, in either direction.
        {{{SetClock, -1h}, {SetClock, 25h}, {SetClock, -24h}}, 0s},
        {{{SetClock, -YEAR}, {Play, 10min}, {SetClock, YEAR}}, 10min},
        {{{Away, -24h}}, 0s},
        {{{Away, 2h}}, 2h},
        {{{Suspend, 3h}}, 3h},
        // A restart of the game in the same boot goes on with the boot clock.
        {{{Play, 10min}, {SetClock, -24h}, {Restart, 1h}}, 1h + 10min},
        {{{SetClock, 24h}, {Restart, 1h}, {Play, 1min}}, 1h + 1min},
        {{{Restart, -24h}}, 0s},
        // Across a restart of the machine only the wall clock tells, and the game's time never goes back.
        {{{Reboot, -YEAR}}, 0s},
        {{{Reboot, -YEAR}, {Play, 1h}}, 1h},
        {{{Reboot, 24h}}, 24h},
        {{{Reboot, 24h}, {Reboot, -24h}, {Reboot, 24h}}, 24h},
        {{{Reboot, 24h}, {Reboot, -24h}, {Reboot, 24h}, {Reboot, 48h}}, 72h},
        {{{Reboot, -24h}, {Play, 1h}, {Reboot, 24h}}, 1h},
    };
    // The stepped clock runs on from case to case. A new device for each case keeps the marks of
    // the last one out.
    for (int i = 0; i < std::ssize(cases); ++i) {
        Renew(i);
        EXPECT_EQ(Passed(cases[i].first), cases[i].second) << "case " << i;
    }
}

TEST_F(GameClockTest, TakesTheWallClockAtTheFirstStartAndKeepsItsMarkOnTheDevice) {
    EXPECT_EQ(Read(), Clock::UtcNow());
    Clock::Skip(1h);
    Read();
    m_store->Close();
    // The boot stays the same while the wall clock falls back a day and the boot clock gains a
    // minute. The game's time must follow the boot clock, which leaves it 24h and 1min ahead of
    // the wall clock.
    Clock::UseStepped(Clock::UtcNow() - 24h, Clock::SinceBoot() + 1min, Clock::SteppedBoot());
    Launch();
    EXPECT_EQ(Read(), Clock::UtcNow() + 24h + 1min);
}

TEST_F(GameClockTest, TakesADamagedMarkForNone) {
    for (const char* mark : {"", "x", "-9223372036854775807 0 stepped-1", "3600"}) {
        SCOPED_TRACE(mark);
        // The mark is written through the open store, then read by a new clock after the relaunch.
        m_store->SetString("GameClock", mark);
        m_store->Close();
        Launch();
        EXPECT_EQ(Read(), Clock::UtcNow());
    }
}

// The ids match, but 4h since boot cannot follow 5h in the same boot. So the wall clock is used,
// held at noon if it is behind, and without a mark it is taken as it stands.
TEST(GameClock, TakesABootClockBehindItsMarkForAnotherBoot) {
    const DateTime noon = DateTime::FromCivil(2026, 6, 1, 12);
    const GameClock::Mark last{"a", 5h, noon};
    EXPECT_EQ(GameClock::Advance(last, {"a", 4h, noon - 24h}), noon);
    EXPECT_EQ(GameClock::Advance(last, {"a", 4h, noon + 1h}), noon + 1h);
    EXPECT_EQ(GameClock::Advance(std::nullopt, {"a", 4h, noon - 24h}), noon - 24h);
}

TEST(Clock, SteppedMovesSayWhichClocksMove) {
    Clock::UseStepped(DateTime::FromCivil(2026, 6, 1, 12));
    const auto clocks = [] {
        return std::tuple(Clock::UtcNow(), Clock::SinceBoot(), Clock::RealTime(), Clock::BootId());
    };
    const auto [wall, boot, real, id] = clocks();
    // Setting moves the wall clock alone, and a negative skip does the same, which makes -3h in
    // total.
    Clock::Set(-2h);
    Clock::Skip(-1h);
    EXPECT_EQ(clocks(), std::tuple(wall - 3h, boot, real, id));
    // The skip adds 1h to all three clocks. The suspension adds 2h to the wall and boot clocks but
    // nothing to the real time, which counts in seconds.
    Clock::Skip(1h);
    Clock::Suspend(2h);
    EXPECT_EQ(clocks(), std::tuple(wall, boot + 3h, real + 3600, id));
    Clock::Reboot(-1h);
    EXPECT_EQ(clocks(), std::tuple(wall - 1h, TimeSpan{}, real + 3600, "stepped-2"));
}

TEST(Clock, TheGameTimeNeverJumpsWhicheverThreadsReadIt) {
    const DateTime start = DateTime::FromCivil(2026, 6, 1, 12);
    Clock::UseStepped(start);
    // The first reading has to come before the clock is set, or the year would be part of the
    // starting time.
    Clock::GameNow();
    Clock::Set(YEAR);
    std::vector<std::jthread> readers;
    std::atomic<int> faults = 0;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            DateTime last = start;
            for (int read = 0; read < 20'000; ++read) {
                const DateTime now = Clock::GameNow();
                // The steps add up to 2s, so an hour leaves ample room while a jump by the year
                // would still be caught.
                if (now < last || now > start + 1h) ++faults;
                last = now;
            }
        });
    }
    for (int step = 0; step < 2'000; ++step) Clock::Skip(1ms);
    // Destroying the jthreads joins them, so the count of faults is final when it is read.
    readers.clear();
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(Clock::GameNow(), start + 2s);
}

TEST(Clock, ReadsTheMachinesBootClockAndBootId) {
    const TimeSpan boot = Clock::SinceBoot();
    EXPECT_GT(boot, TimeSpan{});
    EXPECT_GE(Clock::SinceBoot(), boot);
    // Linux gives the boot id here as a UUID of 36 characters. The check of the length keeps an
    // unreadable file from passing as an empty id.
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    file >> id;
    EXPECT_EQ(Clock::BootId(), id);
    EXPECT_EQ(id.size(), 36U);
}

} // namespace
} // namespace Engine
