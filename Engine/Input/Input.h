#pragma once

#include <span>
#include <string>
#include <variant>

#include "Engine/Core/Event.h"
#include "Engine/Math/Vec2.h"

namespace Engine {

/// `Cancel` ends a touch that must not count as a tap, as when the window loses focus.
enum class TouchPhase { Down, Move, Up, Cancel };

/// The one finger (or the mouse), in pixels from the bottom left. It may also move while it is up.
struct TouchInput {
    TouchPhase Phase = TouchPhase::Move;
    Vec2 Position{};
};

/// Turning the wheel away from the player is positive.
struct WheelInput {
    Vec2 Position{};
    float Notches = 0;
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Space, Left, Right, Up, Down, Home, End, F1, G };

/// A held key goes down again and again.
struct KeyInput {
    Key Code = Key::Space;
    bool IsDown = true;
};

/// Typed or pasted UTF-8.
struct TextInput {
    std::string Text;
};

using InputEvent = std::variant<TouchInput, WheelInput, KeyInput, TextInput>;

/// What the player did since the last frame. The window and the player harness both feed it.
class Input {
public:
    /// Each touch event, as its frame begins.
    static inline Event<const TouchInput&> OnTouch;

    /// The event belongs to the next frame.
    static void Push(InputEvent event);
    /// Sees every event first, and keeps from the game those for which it returns true.
    static void SetInterceptor(Callback<bool(const InputEvent&)> interceptor);
    static void BeginFrame();
    /// Back to no events, and nothing held.
    static void Reset();

    /// This frame's, oldest first.
    static std::span<const InputEvent> Events();
    static Vec2 TouchPosition();
    static bool IsTouching();
    static bool IsKeyHeld(Key key);
    /// The key went down in this frame.
    static bool WasKeyPressed(Key key);

    /// On while an input field has the focus, so that the system's input method is at hand.
    static void SetTyping(bool isTyping);
    static bool IsTyping();
};

} // namespace Engine
