#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Input/Input.h"

namespace Engine {

/// The finger as the controls of the touch screen report it.
struct TouchState {
    Vec2 Position{};
    Vec2 Delta{};
    TouchPhase Phase = TouchPhase::Up;
    /// How many of the touches up to this one were taps in a row.
    int TapCount = 0;
    /// Raised for the instant in which a tap is recognised, before the press is reported as over.
    bool IsTap = false;

    bool IsInProgress() const { return Phase == TouchPhase::Down || Phase == TouchPhase::Move; }
};

/// Something the player can do, apart from the controls that are bound to it.
class InputAction {
public:
    using Notice = Event<const InputAction&>;

    InputAction(std::string name, std::string id) : m_name(std::move(name)), m_id(std::move(id)) {}

    const std::string& Name() const { return m_name; }
    const std::string& Id() const { return m_id; }

    /// The value of the control that last performed it.
    Vec2 ReadVector() const { return m_value; }
    const TouchState& ReadTouch() const { return m_touch; }
    bool IsPressed() const { return m_touch.IsInProgress(); }

    Notice OnStarted;
    Notice OnPerformed;
    Notice OnCancelled;

private:
    friend class InputActionAsset;

    void Perform(const TouchState& touch, Vec2 value);
    void Cancel(const TouchState& touch);

    std::string m_name;
    std::string m_id;
    TouchState m_touch;
    Vec2 m_value{};
    bool m_isRunning = false;
};

} // namespace Engine
