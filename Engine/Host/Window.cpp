/*
 * Opens the SDL window with its OpenGL ES 3 context and turns SDL's events into the engine's own
 * input. `Video` starts SDL's video part before the window exists and stops it after the window is
 * gone. `Poll` then drains the event queue through `Handle`, which pushes touches, wheel turns,
 * keys and text to `Input` and records focus, closing and redraw requests for the getters.
 * `Screen` is measured again at each change of size, because `ToScreen` relies on it to turn mouse
 * positions into pixels.
 */
#include "Engine/Host/Window.h"

#include <csignal>

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"

namespace Engine {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;
/// Leaves room for the title bar.
constexpr float DISPLAY_SHARE = 0.92f;

// Both Enter keys give the same `Key`. A key that is not listed sends no `KeyInput`, though it may
// still produce text.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_ESCAPE, Key::Escape},
                                                {SDLK_TAB, Key::Tab},
                                                {SDLK_SPACE, Key::Space},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},
                                                {SDLK_F1, Key::F1},
                                                {SDLK_g, Key::G}};

void SetIcon(SDL_Window* window, const std::string& asset) {
    SDL_Surface* const icon = IMG_Load(Assets::Locate(asset).c_str());
    if (!icon) throw Exception(fmt::format("Cannot read {}: {}", asset, SDL_GetError()));
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Scales the device's native size down to the tighter side of the display, never up. On a
// 1920x1080 display a phone has room for 1.51 times its width but 0.39 times its height, so it
// becomes about 459 by 993.
glm::ivec2 FittedSize(DeviceKind device) {
    const Vec2 native = device == DeviceKind::Tablet ? Vec2{2560, 1600} : Vec2{1170, 2532};
    // These bounds stand if SDL cannot report the display's own.
    SDL_Rect display{.w = 1920, .h = 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 room = Vec2{display.w, display.h} * DISPLAY_SHARE / native;
    return native * std::min({room.x, room.y, 1.0f});
}

/// Closing the terminal that started the game then ends it as closing its window does, with a last save.
void QuitOnHangUp() {
    const auto terminate = [](int) { std::raise(SIGTERM); };
    // `signal` returns the handler that was there before. If hang-ups were already ignored, as
    // under nohup, they must stay ignored, so that is put back.
    if (std::signal(SIGHUP, terminate) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

[[noreturn]] void Fail(std::string_view what) { throw Exception(fmt::format("{} ({})", what, SDL_GetError())); }

} // namespace

std::optional<glm::ivec2> WindowOptions::ParseSize(std::string_view text) {
    const std::vector sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0, which the range check below refuses: clamping changes
    // it, so the two sizes differ. "100x1170" fails in the same way, as 100 is clamped to 160.
    const glm::ivec2 size{ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0)};
    return size == glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE) ? std::optional(size) : std::nullopt;
}

Window::Video::Video(bool isOffscreen) {
    // With this, the click that brings the window to the front also arrives as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (isOffscreen) {
        // The hints have to be set before SDL starts. The override priority makes this one win
        // over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // Comes after SDL has started, because it leans on SDL's own handler to turn SIGTERM into
    // SDL_QUIT.
    if (!isOffscreen) QuitOnHangUp();

    // Finding no display, SDL settles for drawing into memory, where nobody could play.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name is accepted, even one that draws into memory.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when a constructor throws, so SDL is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Exception("There is no display to open a window on");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The order of the members matters: `m_video` is built first, and on the way out the context goes
// before the window, and the window before SDL's video.
Window::Window(const WindowOptions& options)
    : m_video(options.IsOffscreen),
      m_device(options.Device),
      m_window(nullptr, SDL_DestroyWindow),
      m_context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they are set ahead
    // of both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 size = options.Size ? *options.Size : FittedSize(m_device);
    m_window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    // Without a window there is no context either, so this one check covers both failures.
    if (!m_context) Fail("This display cannot draw with OpenGL ES 3");
    if (!options.Icon.empty()) SetIcon(m_window.get(), options.Icon);
    SDL_GL_SetSwapInterval(0);
    // On a high-density display the drawable can have more pixels than the size asked for, so the
    // size is read back.
    MeasureScreen();
}

Window::~Window() = default;

void Window::Poll(int waitMilliseconds) {
    // `Input` holds the wish and SDL the actual state. They are brought together here, so a change
    // of focus in a field takes effect at the next poll.
    if (Input::IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event event;
    // The wait takes its event off the queue, so it must be handled here; the loop then empties
    // the rest.
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::WakeUp() {
    // `Handle` ignores this kind of event. It stays queued until a poll takes it, so a wake-up
    // sent before the wait begins is not lost.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void Window::Present() {
    if (const int interval = Screen::HasVerticalSync(); interval != SDL_GL_GetSwapInterval()) {
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(m_window.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION:
            m_pointer = ToScreen(event.motion.x, event.motion.y);
            if (m_hasFocus) Input::Push(TouchInput{TouchPhase::Move, m_pointer});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Drops a press while touching and a release while not. The latter comes when losing
            // focus has already cancelled the touch but the button is let go later.
            if (event.button.button != SDL_BUTTON_LEFT || m_isTouching == (event.button.state == SDL_PRESSED)) break;
            m_isTouching = !m_isTouching;
            m_pointer = ToScreen(event.button.x, event.button.y);
            Input::Push(TouchInput{m_isTouching ? TouchPhase::Down : TouchPhase::Up, m_pointer});
            break;
        case SDL_MOUSEWHEEL:
            // A wheel event is placed at the last known pointer, which is why motion updates
            // `m_pointer` even without focus.
            if (m_hasFocus) Input::Push(WheelInput{m_pointer, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::Push(TextInput{event.text.text}); break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_hasFocus = false;
            // The exchange clears the flag as it reads it, so a touch is cancelled once and a
            // later release finds nothing to end.
            if (std::exchange(m_isTouching, false)) Input::Push(TouchInput{TouchPhase::Cancel, m_pointer});
            break;
        // A new size also calls for a redraw, hence the fall through.
        case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: m_needsRedraw = true; break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    const SDL_Keysym& pressed = event.key.keysym;
    if (isDown && pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && Input::IsTyping()) {
        // SDL allocates the text, so it has to be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) Input::Push(TextInput{clipboard.get()});
    }
    for (const auto& [code, key] : KEYS) {
        if (code == pressed.sym) Input::Push(KeyInput{key, isDown});
    }
}

void Window::MeasureScreen() {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    Screen::Configure(m_device, pixels.x, pixels.y);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
    // Window points are scaled to pixels before the flip. With a 540x1170 window and 1080x2340
    // pixels, (270, 100) becomes (540, 200) and then (540, 2140).
    return Screen::FlipY(Vec2{x, y} * Screen::Size() / Vec2{points});
}

} // namespace Engine
