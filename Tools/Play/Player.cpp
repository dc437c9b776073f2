/*
 * Drives the game in place of a window. Gestures, waits and jumps of the clock all go through
 * Frame, which throws once the game has quit. Frame and Draw quit the game themselves if its work
 * throws. What the game logs and the addresses that it opens gather in two lists.
 */
#include "Tools/Play/Player.h"

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Clock.h"
#include "Support/Files.h"

namespace Play {

using namespace Engine;

/// Longer than any time-out of the game's own.
constexpr std::chrono::minutes PATIENCE(2);

Player::Player(const Options& options) : m_services(options.DataFolder), m_application(options.Window) {
    // Subscribed before the texts and the first scene load, so that what they log is noted too.
    Log::OnMessage.Subscribe({this, &Player::Note});
    Application::OnOpenUrl.Subscribe({this, [this](const std::string& url) { Messages.push_back("Opened " + url); }});
    Localization::Load();
    Scene::Load(Template("Scenes/Loading"));
    if (options.IsDeveloper) m_tools.emplace();
}

void Player::Frame(double seconds) {
    if (m_hasQuit) throw InvalidOperationError("the game has quit");
    QuitOnFailure([&] { Runtime::Frame(seconds); });
    // Jobs that a frame started end before the next one begins, so the two do not race.
    if (!BackgroundJob::WaitForAll(PATIENCE)) throw InvalidOperationError("background work does not end");
    if (Application::IsQuitting()) Quit();
}

void Player::Wait(double seconds, double frameSeconds) {
    if (seconds < 0) throw ArgumentError("time does not run backwards");
    // Rounded to whole frames: at 60 a second, 0.5 seconds are 30 frames, and 0.005 seconds are
    // none.
    for (auto frames = std::llround(seconds / frameSeconds); frames > 0; --frames) Frame(frameSeconds);
}

void Player::Send(InputEvent event) {
    Input::Push(std::move(event));
    Frame();
}

void Player::Tap(Vec2 point) {
    Send(TouchInput{TouchPhase::Down, point});
    Send(TouchInput{TouchPhase::Up, point});
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Send(TouchInput{TouchPhase::Down, from});
    // At least one move, so that even a drag of zero seconds reaches its end before the finger
    // lifts.
    const auto steps = std::max(1LL, std::llround(seconds / FRAME_SECONDS));
    for (long long step = 1; step <= steps; ++step) {
        Send(TouchInput{TouchPhase::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    }
    Send(TouchInput{TouchPhase::Up, to});
}

void Player::Press(Key key) {
    // Down and up fall into the same frame, unlike those of a tap, which takes two.
    Input::Push(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void Player::Away(double seconds) {
    Runtime::SetPaused(true);
    // Unlike in Stall, the game is told of the break, and what it does on pausing is settled
    // before the clock jumps.
    Runtime::Settle(PATIENCE);
    Clock::Skip(FromSeconds(seconds));
    Runtime::SetPaused(false);
    Runtime::Settle(PATIENCE);
    Frame();
}

void Player::SetClock(double seconds) {
    Clock::Set(FromSeconds(seconds));
    Frame();
}

void Player::Stall(double seconds) {
    Clock::Skip(FromSeconds(seconds));
    Frame();
}

void Player::Suspend(double seconds) {
    Clock::Suspend(FromSeconds(seconds));
    Frame();
}

int Player::Draw() {
    int drawCalls = 0;
    QuitOnFailure([&] {
        drawCalls = m_application.DrawComplete();
        Runtime::ThrowIfDamaged();
    });
    return drawCalls;
}

int Player::Shot(const std::filesystem::path& file) {
    const int drawCalls = Draw();
    Support::Files::Write(std::filesystem::absolute(file), m_application.ReadPixels().EncodePng());
    return drawCalls;
}

void Player::Quit() {
    // The flag is set before the work, so that neither the destructor nor a failure while quitting
    // starts it a second time.
    if (std::exchange(m_hasQuit, true)) return;
    Runtime::SetPaused(true);
    Runtime::Quit(PATIENCE);
}

void Player::QuitOnFailure(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // Saved and quit before the failure is told, as the window's loop does.
        Quit();
        throw;
    }
}

void Player::Note(const std::string& message, const std::string&, LogType type) {
    (IsError(type) ? Errors : Messages).push_back(message);
}

} // namespace Play
