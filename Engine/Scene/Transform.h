#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Math/Affine.h"

namespace Engine {

class Object;

/// Where an object is, and the rectangle that it takes up.
///
/// The anchors are two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). The own rectangle
/// is the one between them, larger by the size delta; the pivot, a point of it, is the origin of the object's own
/// space and lies at the anchored position. World objects have no size, so that is simply their local position.
class Transform final : public Owner {
public:
    explicit Transform(Object& object) : m_object(object) {}
    Transform(const Transform&) = delete;

    Object& GetObject() const { return m_object; }
    /// Null at the top of the scene.
    Transform* Parent() const;

    Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees) { Change(m_rotation, degrees); }
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 scale) { Change(m_scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

    Vec2 Position() const { return LocalToWorld().Origin; }
    /// Does nothing under a parent that is scaled to nothing.
    void SetPosition(Vec2 position);
    float Rotation() const { return Updated().m_worldRotation; }
    void SetRotation(float degrees) { SetLocalRotation(degrees - (Rotation() - m_rotation)); }
    /// The product of the scales from here to the top.
    Vec2 WorldScale() const;

    const Affine& LocalToWorld() const { return Updated().m_localToWorld; }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { Change(m_pivot, pivot); }
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(m_anchoredPosition, position); }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(m_sizeDelta, delta); }

    /// From the lower left anchor to the lower left corner, and from the upper right one to the upper right corner.
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    Vec2 Size() const { return Updated().m_size; }
    /// These set the size delta that gives this size under the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, m_sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({m_sizeDelta.x, height - AnchorSpan().y}); }

    Rect LocalRect() const { return Rect::FromSize(-m_pivot * Size(), Size()); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

private:
    friend class Object;

    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = value;
        Invalidate();
    }

    const Transform& Updated() const {
        if (m_isStale) Update();
        return *this;
    }

    void Invalidate();
    void Update() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    Object& m_object;
    Vec2 m_anchoredPosition{0.0f};
    float m_rotation = 0.0f;
    Vec2 m_scale{1.0f};
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0.0f};

    /// When a transform is stale, so are all below it.
    mutable bool m_isStale = true;
    mutable Affine m_localToWorld;
    mutable Vec2 m_size{0.0f};
    mutable float m_worldRotation = 0.0f;
    /// The x axis turned by the rotation below, which most updates find unchanged.
    mutable float m_rightDegrees = 0.0f;
    mutable Vec2 m_right{1.0f, 0.0f};
};

} // namespace Engine
