#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Host/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowOptions {
    std::string Title;
    /// The asset that the desktop shows for the window, if any: a PNG file.
    std::string Icon;
    DeviceKind Device = DeviceKind::Phone;
    /// In pixels. Without one, the window takes the device's shape and is fitted to the display.
    std::optional<glm::ivec2> Size;
    /// Draws into memory, and needs no display.
    bool IsOffscreen = false;

    /// Reads a size written as "540x1170". Nothing if that is not what it is, or if no screen could have it.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

/// The desktop window and its OpenGL ES context. It keeps `Screen` true to its size and passes the mouse and the
/// keyboard on to `Input`.
class Window {
public:
    /// Throws a message fit for the player if there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Takes what has happened since the last call. If nothing has, waits that long for something to.
    void Poll(int waitMilliseconds = 0);
    /// From any thread: ends the wait of a `Poll`, or of the next one.
    static void WakeUp();
    void Present();

    bool HasFocus() const { return m_hasFocus; }
    /// The player closed it, or the process was told to end.
    bool IsClosed() const { return m_isClosed; }
    /// True once after each time that it was uncovered or resized.
    bool TakeRedrawRequest() { return std::exchange(m_needsRedraw, false); }

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKey(const SDL_Event& event);
    void MeasureScreen();
    Vec2 ToScreen(int x, int y) const;

    Video m_video;
    DeviceKind m_device;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    Vec2 m_pointer{};
    bool m_hasFocus = true;
    bool m_isClosed = false;
    bool m_isTouching = false;
    bool m_needsRedraw = false;
};

} // namespace Engine
