#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Host/Window.h"
#include "Engine/Render/Batcher.h"

namespace Engine {

class GraphicsDevice;

/// Gives the running scene a screen. In a window, `Run` is the game's loop. Offscreen, whoever owns it runs the frames,
/// and OpenGL is not touched until something is drawn.
class Application {
public:
    /// Drawn over everything else, in pixels.
    static inline Event<Batcher&> OnDrawOverlay;
    /// Each address that `OpenUrl` accepts.
    static inline Event<const std::string&> OnOpenUrl;

    /// Throws a message fit for the player if the window cannot be opened.
    explicit Application(WindowOptions options);
    ~Application();

    /// Runs frames until the window is closed or `Quit` is called, then pauses and quits.
    void Run();
    /// Draws the scene as it stands, and returns the number of draw calls. Unless forced, a frame that would look
    /// just as the last one drawn is not drawn, and takes none.
    int Draw(bool isForced = false);
    /// Draws it, forced, once every picture that it shows has arrived: for pictures of the screen.
    int DrawComplete();
    /// Whether the last `Draw` drew, and so has something new to present.
    bool LastFrameWasDrawn() const;
    void WaitUntilDrawn() const;
    /// The picture last drawn.
    Bitmap ReadPixels() const;

    /// Gathers the world and the interface.
    static void Compose(Batcher& batcher);
    /// Draws the scene as it stands, and returns the picture. Throws if it cannot be drawn.
    static Bitmap CaptureScreen();
    /// Shows a web or mail address in the player's own program for it, unless offscreen. Others are refused.
    static void OpenUrl(const std::string& url);
    /// Empty while nothing has been drawn.
    static std::string GraphicsDeviceName();
    /// Ends the run after this frame.
    static void Quit() { s_isQuitting = true; }
    static bool IsQuitting() { return s_isQuitting; }
    /// Whether the game goes on, unpaused, while the window does not have the focus.
    static void SetRunsInBackground(bool runs) { s_runsInBackground = runs; }

    /// How many milliseconds the window's loop waits for input after a frame, given whether that frame drew anything
    /// new and how long until the runtime has something due (`Runtime::SecondsUntilDue`).
    static int RestFor(bool wasDrawn, std::optional<double> secondsUntilDue);

private:
    void Open();
    void RunFrames();
    void WaitOutPause();

    static inline Application* s_current = nullptr;
    static inline bool s_isQuitting = false;
    static inline bool s_runsInBackground = false;

    WindowOptions m_options;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GraphicsDevice> m_device;
    Batcher m_batcher;
};

} // namespace Engine
