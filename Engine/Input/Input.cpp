/*
 * Collects events as they come and hands them out frame by frame. `Push` adds to a waiting list;
 * `BeginFrame` makes that list the current one and replays it to update the touch and the keys,
 * telling touch subscribers on the way. The queries answer from this shared state.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Engine {
namespace {

struct State {
    std::vector<InputEvent> Waiting;
    std::vector<InputEvent> Current;
    Callback<bool(const InputEvent&)> Interceptor;
    std::set<Key> Held;
    std::set<Key> Pressed;
    Vec2 TouchPosition{};
    bool IsTouching = false;
    bool IsTyping = false;
} s_state;

} // namespace

void Input::Push(InputEvent event) {
    if (!s_state.Interceptor(event)) s_state.Waiting.push_back(std::move(event));
}

void Input::SetInterceptor(Callback<bool(const InputEvent&)> interceptor) {
    s_state.Interceptor = std::move(interceptor);
}

void Input::BeginFrame() {
    s_state.Current.clear();
    // Swapping first means that an event pushed by a touch subscriber waits for the next frame and
    // leaves the list being walked alone.
    s_state.Current.swap(s_state.Waiting);
    s_state.Pressed.clear();
    for (const InputEvent& event : s_state.Current) {
        if (const auto* touch = std::get_if<TouchInput>(&event)) {
            s_state.TouchPosition = touch->Position;
            if (touch->Phase != TouchPhase::Move) s_state.IsTouching = touch->Phase == TouchPhase::Down;
            OnTouch.Invoke(*touch);
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            if (!key->IsDown) {
                s_state.Held.erase(key->Code);
            } else if (s_state.Held.insert(key->Code).second) {
                s_state.Pressed.insert(key->Code);
            }
        }
    }
}

// This also drops the interceptor and the typing flag, but not the subscribers of `OnTouch`.
void Input::Reset() { s_state = {}; }

std::span<const InputEvent> Input::Events() { return s_state.Current; }
Vec2 Input::TouchPosition() { return s_state.TouchPosition; }
bool Input::IsTouching() { return s_state.IsTouching; }
bool Input::IsKeyHeld(Key key) { return s_state.Held.contains(key); }
bool Input::WasKeyPressed(Key key) { return s_state.Pressed.contains(key); }
void Input::SetTyping(bool isTyping) { s_state.IsTyping = isTyping; }
bool Input::IsTyping() { return s_state.IsTyping; }

} // namespace Engine
