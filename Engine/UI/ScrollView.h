#pragma once

#include "Engine/UI/Axis.h"
#include "Engine/UI/Clip.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

/// A window on one larger child, moved by dragging or by the wheel. It glides on after a flick, and gives a little at
/// both ends.
class ScrollView final : public Clip, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// How far the content is scrolled from its top, or its left edge, in canvas units.
    float Offset() const;
    /// The offset at the far end.
    float Range() const;
    /// Jumps there, or as near as the range allows.
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void StopUnderFinger(Object* pressed);
    void Glide(float seconds);
    void Place(float offset);
    void PlaceThumb();
    /// How far past an end the offset lies; negative before the start.
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, Range()); }
    float ToOffset(Vec2 pixels) const;

    Ref<Transform> m_Content;
    Axis m_Axis = Axis::Vertical;
    /// Optional: a mark within a track, whose anchors are set to the share that shows.
    Ref<Transform> m_Thumb;
    float m_WheelStep = 220.0f;

    bool m_isDragging = false;
    /// Where the finger would have the content if it had no ends.
    float m_draggedOffset = 0.0f;
    float m_velocity = 0.0f;
};

} // namespace Engine
