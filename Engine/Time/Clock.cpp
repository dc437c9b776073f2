#include "Engine/Time/Clock.h"

#include <atomic>

namespace Engine {
namespace {

const auto s_startedAt = std::chrono::steady_clock::now();

std::atomic<bool> s_isStepped;
std::atomic<DateTime> s_steppedNow;
std::atomic<double> s_steppedRealTime;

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

double Clock::GameTime() { return s_gameTime; }
float Clock::DeltaTime() { return s_deltaTime; }
float Clock::UnscaledDeltaTime() { return s_unscaledDeltaTime; }
std::int64_t Clock::FrameCount() { return s_frameCount; }
float Clock::TimeScale() { return s_timeScale; }
void Clock::SetTimeScale(float scale) { s_timeScale = std::max(0.0f, scale); }
bool Clock::IsStepped() { return s_isStepped; }

void Clock::UseStepped(DateTime now) {
    s_steppedNow = now;
    s_isStepped = true;
}

void Clock::Skip(TimeSpan span) {
    Set(span);
    s_steppedRealTime += std::max(0.0, TotalSeconds(span));
}

void Clock::Set(TimeSpan span) { s_steppedNow = s_steppedNow.load() + span; }

void Clock::BeginFrame(double seconds) {
    ++s_frameCount;
    s_unscaledDeltaTime = static_cast<float>(seconds);
    s_deltaTime = s_unscaledDeltaTime * s_timeScale;
    s_gameTime += seconds * s_timeScale;
    if (s_isStepped) Skip(FromSeconds(seconds));
}

} // namespace Engine
