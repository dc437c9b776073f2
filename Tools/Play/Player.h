#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/Input.h"
#include "Platform/Services.h"
#include "Scripts/Game/Debug/DeveloperTools.h"
#include "Tools/Play/Options.h"

namespace Play {

/// The running game, and the finger and the patience of someone who plays it. Positions are the engine's pixels.
class Player : public Engine::Owner {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit Player(const Options& options);
    ~Player() override { Quit(); }

    /// Throws once the game has quit. A frame that fails quits it, as in the window.
    void Frame(double seconds = FRAME_SECONDS);
    void Wait(double seconds, double frameSeconds = FRAME_SECONDS);
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    void Send(Engine::InputEvent event);
    void Press(Engine::Key key);
    void Away(double seconds);
    /// Sets the device's clock forwards or backwards, and runs a frame.
    void SetClock(double seconds);
    /// The game is stopped between two frames, without being told, as by SIGSTOP.
    void Stall(double seconds);
    /// The machine sleeps between two frames: as a stall, but the monotonic clock stays.
    void Suspend(double seconds);
    /// Both give the number of draw calls. A drawing that fails quits the game, as in the window.
    int Draw();
    int Shot(const std::filesystem::path& file);
    void WaitUntilDrawn() const { m_application.WaitUntilDrawn(); }

    /// As closing the window does.
    void Quit();
    bool HasQuit() const { return m_hasQuit; }

    /// Logged, and not yet taken by a command.
    std::vector<std::string> Errors;
    /// The other entries, and the addresses that were opened.
    std::vector<std::string> Messages;

private:
    void QuitOnFailure(const std::function<void()>& work);
    void Note(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    Platform::Services m_services;
    Engine::Application m_application;
    std::optional<Velmora::Games::Tidelorn::Game::DeveloperTools> m_tools;
    bool m_hasQuit = false;
};

} // namespace Play
