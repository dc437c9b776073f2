/*
 * Scrolls a content transform by changing its anchored position; the offset is not stored but read
 * back from where the content lies. Dragging sets the position directly and leaves a velocity at
 * its end, which Glide spends in the late frames that follow, also springing back from past an
 * end. ScrollTo and the wheel stop the glide and stay within the range.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Time/Clock.h"
#include "Engine/UI/Pointer.h"

namespace Engine {
namespace {

/// Rates of decay, per second.
constexpr float FRICTION = 3.5f;
constexpr float BRAKE_PAST_END = 30.0f;
constexpr float SPRING_BACK = 14.0f;
/// The share of the finger's movement that the content follows past an end.
constexpr float GIVE = 0.35f;
constexpr float SLOWEST_GLIDE = 8.0f;

} // namespace

ENGINE_BEHAVIOUR(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("m_Content", &ScrollView::m_Content);
    fields.Add("m_Axis", &ScrollView::m_Axis);
    fields.Add("m_Thumb", &ScrollView::m_Thumb);
    fields.Add("m_WheelStep", &ScrollView::m_WheelStep);
}

float ScrollView::Offset() const {
    const Rect view = GetTransform().LocalRect();
    const Rect content = m_Content->LocalRect();
    const Vec2 position = m_Content->LocalPosition();
    // Vertically this is how far the content's top lies above the view's top; horizontally, how
    // far its left edge lies left of the view's.
    return m_Axis == Axis::Vertical ? position.y + content.Max.y - view.Max.y : view.Min.x - position.x - content.Min.x;
}

float ScrollView::Range() const { return std::max((m_Content->Size() - GetTransform().Size())[IndexOf(m_Axis)], 0.0f); }

void ScrollView::ScrollTo(float offset) {
    m_velocity = 0.0f;
    Place(offset - Overshoot(offset));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_isDragging = true;
    // Undoes the damping that OnDrag applies, so that catching the content past an end does not
    // make it jump: shown at -35, it was dragged to -100, which OnDrag maps to -35 again.
    m_draggedOffset = Offset() + Overshoot(Offset()) * (1.0f / GIVE - 1.0f);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    m_draggedOffset += ToOffset(event.Delta);
    Place(m_draggedOffset - Overshoot(m_draggedOffset) * (1.0f - GIVE));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    m_isDragging = false;
    m_velocity = ToOffset(event.Velocity);
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * m_WheelStep); }

void ScrollView::OnEnable() { Pointer::OnPress.Subscribe({this, &ScrollView::StopUnderFinger}); }

void ScrollView::OnDisable() {
    Pointer::OnPress.Unsubscribe({this, &ScrollView::StopUnderFinger});
    m_isDragging = false;
    m_velocity = 0.0f;
}

void ScrollView::OnLateFrame() {
    if (!m_isDragging) Glide(Clock::UnscaledDeltaTime());
    if (m_Thumb) PlaceThumb();
}

void ScrollView::StopUnderFinger(Object* pressed) {
    // Stops the glide at the press, before any drag begins. Content past an end still springs
    // back, as Glide runs on.
    if (pressed && pressed->IsWithin(GetObject())) m_velocity = 0.0f;
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + m_velocity * seconds;
    const float overshoot = Overshoot(offset);
    if (m_velocity == 0.0f && std::abs(overshoot) < 0.01f) return;

    // Past an end the much stronger brake soon ends the flick, while the spring below takes back
    // part of the overshoot.
    m_velocity *= std::exp(-(overshoot == 0.0f ? FRICTION : BRAKE_PAST_END) * seconds);
    if (std::abs(m_velocity) < SLOWEST_GLIDE) m_velocity = 0.0f;
    Place(offset - overshoot * (1.0f - std::exp(-SPRING_BACK * seconds)));
}

void ScrollView::Place(float offset) {
    const float step = offset - Offset();
    // A growing offset moves vertical content up but horizontal content left, hence the sign.
    const Vec2 move = m_Axis == Axis::Vertical ? Vec2{0.0f, step} : Vec2{-step, 0.0f};
    m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + move);
}

void ScrollView::PlaceThumb() {
    const float range = Range();
    m_Thumb->GetObject().SetActive(range > 1.0f);
    if (range <= 1.0f) return;
    const float length = m_Content->Size()[IndexOf(m_Axis)];
    const float start = Clamp01(Offset() / length);
    // The ends are clamped apart: a view of 400 on content of 1000 at offset 300 gives 0.3 to 0.7,
    // and pulling past an end shortens the thumb against the track's edge.
    const float end = Clamp01(1.0f - (range - Offset()) / length);
    m_Axis == Axis::Vertical ? m_Thumb->SetAnchors({0.0f, 1.0f - end}, {1.0f, 1.0f - start})
                             : m_Thumb->SetAnchors({start, 0.0f}, {end, 1.0f});
}

float ScrollView::ToOffset(Vec2 pixels) const {
    // Converts as a direction, so the view's scale and rotation count but its position does not.
    const Vec2 local = GetTransform().LocalToWorld().Inverse().Vector(pixels);
    return m_Axis == Axis::Vertical ? local.y : -local.x;
}

} // namespace Engine
