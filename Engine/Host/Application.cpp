#include "Engine/Host/Application.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include <SDL.h>
#include <malloc.h>

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Interface.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// After a longer stall the game carries on rather than leaps.
constexpr Duration LONGEST_FRAME{1.0 / 3.0};
/// While paused the game looks for the answers to its last saves, and once they are in, sleeps until it is wanted.
constexpr int BUSY_POLL_MILLISECONDS = 100;
constexpr int IDLE_POLL_MILLISECONDS = 5000;
/// While nothing moves, frames run this often at least: what changes every frame without showing it, such as the
/// income, still shows within a tenth of a second, which is as often as its counters change.
constexpr int LONGEST_REST_MILLISECONDS = 100;
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
/// How long after the last new picture the freed memory goes back to the system.
constexpr std::chrono::seconds TRIM_DELAY{1};

} // namespace

Application::Application(WindowOptions options) : m_options(std::move(options)) {
    // Pictures are decoded on pool threads and freed on the main thread. Large blocks of their own go straight back
    // to the system when freed, and the other threads share one pool of memory, which the trim below can reach; by
    // default the allocator keeps both in each thread's own pool, where they stay. One pool for every thread would
    // make them queue for it.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_ARENA_MAX, 2);
    if (m_options.IsOffscreen) {
        const bool isTablet = m_options.Device == DeviceKind::Tablet;
        m_options.Size = m_options.Size.value_or(isTablet ? glm::ivec2{1280, 800} : glm::ivec2{540, 1170});
        Screen::Configure(m_options.Device, m_options.Size->x, m_options.Size->y);
    } else {
        Open();
    }
    Input::Reset();
    s_current = this;
    s_isQuitting = false;
}

Application::~Application() { s_current = nullptr; }

std::string Application::GraphicsDeviceName() {
    return s_current && s_current->m_device ? s_current->m_device->Name() : "";
}

void Application::Open() {
    if (!m_window) m_window = std::make_unique<Window>(m_options);
    if (!m_device) m_device = std::make_unique<GraphicsDevice>();
}

void Application::Run() {
    Open();
    // Work for the main thread ends the loop's wait for input at once.
    MainThread::SetWakeUp(&Window::WakeUp);
    try {
        RunFrames();
    } catch (...) {
        MainThread::SetWakeUp(nullptr);
        // A failure to draw still pauses and quits the game, which saves it, before it is reported.
        Runtime::SetPaused(true);
        Runtime::Quit();
        throw;
    }
    MainThread::SetWakeUp(nullptr);
    Runtime::SetPaused(true);
    Runtime::Quit();
}

int Application::RestFor(bool wasDrawn, std::optional<double> secondsUntilDue) {
    constexpr auto LONGEST = static_cast<double>(LONGEST_REST_MILLISECONDS);
    if (wasDrawn) return 0;
    const double milliseconds = secondsUntilDue ? std::ceil(*secondsUntilDue * 1000.0) : LONGEST;
    return static_cast<int>(std::clamp(milliseconds, 0.0, LONGEST));
}

void Application::RunFrames() {
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    std::optional<SteadyClock::time_point> trimAt;
    for (m_window->Poll(); !m_window->IsClosed() && !s_isQuitting; m_window->Poll()) {
        if (!m_window->HasFocus() && !s_runsInBackground) {
            WaitOutPause();
            lastFrame = SteadyClock::now();
            continue;
        }
        Runtime::SetPaused(false);

        const auto now = SteadyClock::now();
        Runtime::Frame(std::min<Duration>(now - std::exchange(lastFrame, now), LONGEST_FRAME).count());
        // An uncovered or resized window shows the frame again, new or not.
        Draw(m_window->TakeRedrawRequest());
        const bool wasDrawn = LastFrameWasDrawn();
        if (wasDrawn) m_window->Present();
        // Loading, decoding pictures and compiling the driver's shaders free far more than they keep, and the
        // allocator holds on to all of it unless asked.
        if (m_device->HasNewPictures()) trimAt = SteadyClock::now() + TRIM_DELAY;
        if (trimAt && SteadyClock::now() >= *trimAt) {
            malloc_trim(0);
            trimAt.reset();
        }

        // While nothing moves, the loop waits for input, or until something is due. The next frame takes the whole
        // time since this one as its length, as after any long frame.
        if (const int rest = RestFor(wasDrawn, Runtime::SecondsUntilDue()); rest > 0) m_window->Poll(rest);
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / std::max(Screen::TargetFrameRate(), 1);
        nextFrame = std::max(nextFrame + period, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Application::WaitOutPause() {
    Runtime::SetPaused(true);
    while (!m_window->HasFocus() && !m_window->IsClosed() && !s_isQuitting) {
        const bool wasBusy = BackgroundJob::AnyOutstanding();
        Runtime::Pump();
        m_window->Poll(wasBusy || BackgroundJob::AnyOutstanding() ? BUSY_POLL_MILLISECONDS : IDLE_POLL_MILLISECONDS);
        if (m_window->TakeRedrawRequest()) {
            Draw(true);
            m_window->Present();
        }
    }
}

int Application::Draw(bool isForced) {
    Open();
    Sprite::TakeArrivals();
    Compose(m_batcher);
    return m_device->Render(m_batcher, isForced);
}

int Application::DrawComplete() {
    // Pictures shown for the first time are read on the pool, and a picture that arrives may uncover others.
    constexpr int MOST_ROUNDS = 8;
    int drawCalls = Draw(true);
    for (int round = 0; round < MOST_ROUNDS && Sprite::IsAnyLoading(); ++round) {
        Sprite::AwaitArrivals();
        drawCalls = Draw(true);
    }
    return drawCalls;
}

bool Application::LastFrameWasDrawn() const { return m_device && m_device->HasDrawn(); }

void Application::WaitUntilDrawn() const {
    if (m_device) m_device->WaitUntilDrawn();
}

Bitmap Application::ReadPixels() const { return m_device ? m_device->ReadPixels() : Bitmap{}; }

void Application::Compose(Batcher& batcher) {
    batcher.Begin(Screen::Size());
    if (const Camera* camera = Camera::Main()) Guard([&] { camera->Draw(batcher); });
    Guard([&] { Interface::Draw(batcher); });
    batcher.SetTransform({});
    OnDrawOverlay.Invoke(batcher);
}

Bitmap Application::CaptureScreen() {
    if (!s_current) throw InvalidOperationError("There is no screen to capture.");
    s_current->DrawComplete();
    return s_current->ReadPixels();
}

void Application::OpenUrl(const std::string& url) {
    // The desktop would as readily run a file, or take the text for an option.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        return Log::Error("Refused to open the address {}", url);
    }
    OnOpenUrl.Invoke(url);
    if (!s_current || s_current->m_options.IsOffscreen) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("No program opened the address: {}", SDL_GetError());
}

} // namespace Engine
