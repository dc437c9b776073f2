#include "Engine/Time/Clock.h"

#include <atomic>
#include <fstream>
#include <mutex>

#include <time.h>

#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Time/GameClock.h"

namespace Engine {
namespace {

const auto s_startedAt = std::chrono::steady_clock::now();

std::atomic<bool> s_isStepped;
std::atomic<DateTime> s_steppedNow;
std::atomic<double> s_steppedRealTime;
std::atomic<TimeSpan> s_steppedSinceBoot;
std::atomic<int> s_steppedBoot;

GameClock s_gameClock;

std::string ReadBootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    file >> id;
    return id;
}

std::atomic<double> s_gameTime;
float s_deltaTime = 0.0f;
float s_unscaledDeltaTime = 0.0f;
float s_timeScale = 1.0f;
std::int64_t s_frameCount = 0;

} // namespace

DateTime Clock::UtcNow() {
    if (s_isStepped) return s_steppedNow;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + std::chrono::duration_cast<TimeSpan>(sinceEpoch);
}

double Clock::RealTime() {
    if (s_isStepped) return s_steppedRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_startedAt).count();
}

TimeSpan Clock::SinceBoot() {
    if (s_isStepped) return s_steppedSinceBoot;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(now.tv_sec) +
                                                std::chrono::nanoseconds(now.tv_nsec));
}

std::string Clock::BootId() {
    if (s_isStepped) return "stepped-" + std::to_string(s_steppedBoot);
    static const std::string id = ReadBootId();
    return id;
}

DateTime Clock::GameNow() {
    // Read under one lock with the mark: a boot clock read before another thread's later mark would look like a boot
    // of its own.
    static std::mutex s_reading;
    const std::scoped_lock lock(s_reading);
    return s_gameClock.Read({BootId(), SinceBoot(), UtcNow()});
}

void Clock::KeepGameTimeIn(PreferenceStore& store) {
    s_gameClock.KeepIn(store);
    GameNow();
    // What passed while the game was gone is on the disk before anything can kill it.
    store.Flush();
}

double Clock::GameTime() { return s_gameTime; }
float Clock::DeltaTime() { return s_deltaTime; }
float Clock::UnscaledDeltaTime() { return s_unscaledDeltaTime; }
std::int64_t Clock::FrameCount() { return s_frameCount; }
float Clock::TimeScale() { return s_timeScale; }
void Clock::SetTimeScale(float scale) { s_timeScale = std::max(0.0f, scale); }
bool Clock::IsStepped() { return s_isStepped; }
int Clock::SteppedBoot() { return s_steppedBoot; }

void Clock::UseStepped(DateTime now, TimeSpan sinceBoot, int boot) {
    s_steppedNow = now;
    s_steppedSinceBoot = sinceBoot;
    s_steppedBoot = boot;
    s_isStepped = true;
    // What the game's clock read on the machine before says nothing of this one; a store opened later tells its own.
    s_gameClock.Forget();
}

void Clock::Skip(TimeSpan span) {
    Suspend(span);
    s_steppedRealTime += std::max(0.0, TotalSeconds(span));
}

void Clock::Set(TimeSpan span) { s_steppedNow = s_steppedNow.load() + span; }

void Clock::Suspend(TimeSpan span) {
    Set(span);
    s_steppedSinceBoot = s_steppedSinceBoot.load() + std::max(TimeSpan{}, span);
}

void Clock::Reboot(TimeSpan span) {
    Set(span);
    s_steppedSinceBoot = TimeSpan{};
    ++s_steppedBoot;
}

void Clock::BeginFrame(double seconds) {
    ++s_frameCount;
    s_unscaledDeltaTime = static_cast<float>(seconds);
    s_deltaTime = s_unscaledDeltaTime * s_timeScale;
    s_gameTime += seconds * s_timeScale;
    if (s_isStepped) Skip(FromSeconds(seconds));
    // Read once a frame, so that the kept mark is never older than the last frame.
    GameNow();
}

} // namespace Engine
