/*
 * Follows one touch at a time and turns input events into handler calls. Update feeds touch events
 * in order to s_touch, which a press fills and a release or cancel empties, and passes wheel
 * events to the handler under them. A touch picks its click and drag handlers at the press and
 * keeps them, so a drag still reaches its handler after leaving that object's rectangle.
 */
#include "Engine/UI/Pointer.h"

#include <optional>

#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Interface.h"

namespace Engine {
namespace {

constexpr float DRAG_THRESHOLD_INCHES = 0.06f;
/// A finger that has not moved for this long is at rest.
constexpr float REST_SECONDS = 0.06f;

// Climbs from the hit object and stops after the first one with a canvas. The first running
// handler settles the search: if its object is not interactable the result is null, and no
// ancestor gets the event instead.
template <class Handler>
Ref<Handler> HandlerFor(Object* hit) {
    for (Object* object = hit; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
        for (const auto& behaviour : object->Behaviours()) {
            Handler* handler = dynamic_cast<Handler*>(behaviour.get());
            if (handler && behaviour->IsRunning()) return Interface::IsInteractable(*object) ? handler : nullptr;
        }
    }
    return nullptr;
}

/// One touch, from its press to its release.
class Touch {
public:
    Touch(Vec2 position, Object* hit)
        : m_event{.Position = position, .PressPosition = position},
          m_frameStart(position),
          m_click(HandlerFor<IPointerClickHandler>(hit)),
          m_drag(HandlerFor<IDragHandler>(hit)) {}

    void MoveTo(Vec2 position) {
        if (position == m_event.Position) return;
        m_event.Delta = position - std::exchange(m_event.Position, position);
        m_restSeconds = 0.0f;
        // Measured from the press, not from the last step, so slow movement adds up to a drag too.
        // Once begun, a drag stays one even if the finger returns.
        if (!m_isDragging && glm::distance(position, m_event.PressPosition) > Pointer::DragThreshold()) {
            m_isDragging = true;
            Send(&IDragHandler::OnBeginDrag);
        }
        if (m_isDragging) Send(&IDragHandler::OnDrag);
    }

    void Release() {
        if (m_isDragging) {
            // A finger that paused before lifting must not fling, so the speed left over from
            // earlier movement is dropped.
            if (m_restSeconds > REST_SECONDS) m_event.Delta = m_event.Velocity = Vec2{0.0f};
            // A click needs the release to find the same handler as the press, though the object
            // hit may be a different child of it.
            Send(&IDragHandler::OnEndDrag);
        } else if (m_click && m_click == HandlerFor<IPointerClickHandler>(Interface::HitAt(m_event.Position))) {
            Guard([this] { m_click->OnPointerClick(m_event); });
        }
    }

    void Cancel() {
        m_event.Delta = m_event.Velocity = Vec2{0.0f};
        if (m_isDragging) Send(&IDragHandler::OnEndDrag);
    }

    void EndFrame(float seconds) {
        // A frame without time leaves m_frameStart alone, so its movement counts in the next one.
        if (seconds <= 0.0f) return;
        const Vec2 step = m_event.Position - std::exchange(m_frameStart, m_event.Position);
        // Blends towards this frame's speed to even out jitter: at 1/60 of a second the weight is
        // about 0.42.
        m_event.Velocity = Lerp(m_event.Velocity, step / seconds, seconds / REST_SECONDS * 1.5f);
        m_restSeconds += seconds;
    }

private:
    void Send(void (IDragHandler::*handle)(const PointerEvent&)) {
        if (m_drag) Guard([&] { (*m_drag.*handle)(m_event); });
    }

    PointerEvent m_event;
    Vec2 m_frameStart;
    Ref<IPointerClickHandler> m_click;
    Ref<IDragHandler> m_drag;
    float m_restSeconds = 0.0f;
    bool m_isDragging = false;
};

std::optional<Touch> s_touch;

void Handle(const TouchInput& input) {
    // A new press while a touch is held ends the old one first, so a drag that began gets its
    // OnEndDrag.
    if (s_touch && (input.Phase == TouchPhase::Down || input.Phase == TouchPhase::Cancel)) {
        std::exchange(s_touch, std::nullopt)->Cancel();
    }
    if (input.Phase == TouchPhase::Down) {
        Object* hit = Interface::HitAt(input.Position);
        Pointer::OnPress.Invoke(hit);
        s_touch.emplace(input.Position, hit);
    } else if (s_touch) {
        // A release may carry a new position, so the move comes first and can still turn the touch
        // into a drag.
        s_touch->MoveTo(input.Position);
        if (input.Phase == TouchPhase::Up) std::exchange(s_touch, std::nullopt)->Release();
    }
}

void Handle(const WheelInput& input) {
    const Ref<IWheelHandler> handler = HandlerFor<IWheelHandler>(Interface::HitAt(input.Position));
    if (handler) Guard([&] { handler->OnWheel(input.Notches); });
}

} // namespace

void Pointer::Update() {
    for (const InputEvent& event : Input::Events()) {
        if (const auto* touch = std::get_if<TouchInput>(&event)) Handle(*touch);
        if (const auto* wheel = std::get_if<WheelInput>(&event)) Handle(*wheel);
    }
    if (s_touch) s_touch->EndFrame(Clock::UnscaledDeltaTime());
}

Object* Pointer::ClickTargetAt(Vec2 pixel) {
    const Ref<Behaviour> handler = HandlerFor<IPointerClickHandler>(Interface::HitAt(pixel)).As<Behaviour>();
    return handler ? &handler->GetObject() : nullptr;
}

// At a density of 200 pixels per inch this is 12 pixels.
float Pointer::DragThreshold() { return DRAG_THRESHOLD_INCHES * Screen::Density(); }

} // namespace Engine
