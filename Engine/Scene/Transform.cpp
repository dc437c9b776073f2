/*
 * Works out an object's size, world matrix and world rotation from its anchored values, and only
 * when they are asked for. A setter that changes something marks the transform and those below it
 * as stale; the next getter that needs a result runs Update, which first brings the parents up to
 * date.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/Object.h"

namespace Engine {

Transform* Transform::Parent() const {
    Object* parent = m_object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetPosition(Vec2 position) {
    const Transform* parent = Parent();
    if (!parent) return SetLocalPosition(position);
    const Affine toParent = parent->LocalToWorld().Inverse();
    // A zero x axis marks the inverse of a parent that is scaled to nothing; no local position
    // would do then, so the old one stays.
    if (toParent.X != Vec2{0.0f}) SetLocalPosition(toParent.Point(position));
}

Vec2 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * m_scale : m_scale; }

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // The size delta must be set first, as the next line reads it. Offsets 4 and 24 with a pivot
    // of 0.25 give a delta of 20 and a position of 9, from which OffsetMin gets 4 again.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void Transform::Invalidate() {
    // One that is stale already has nothing but stale ones below it, so the walk can stop here.
    if (std::exchange(m_isStale, true)) return;
    for (const auto& child : m_object.Children()) child->GetTransform().Invalidate();
}

void Transform::Update() const {
    // The sums of AnchorSpan, AnchorPoint and Rotation, with the parent looked up once.
    const Transform* parent = Parent();
    // Size() also updates a stale parent, and through it those above. The direct reads of the
    // parent's cached members further down rely on that.
    const Vec2 parentSize = parent ? parent->Size() : Vec2{0.0f};
    const Vec2 span = parent ? (m_anchorMax - m_anchorMin) * parentSize : Vec2{0.0f};
    const Vec2 anchorPoint =
        parent ? (glm::mix(m_anchorMin, m_anchorMax, m_pivot) - parent->m_pivot) * parentSize : Vec2{0.0f};
    m_size = span + m_sizeDelta;

    // A rotation of NaN is never equal to itself, and so is turned again each time, as it was before.
    if (m_rotation != m_rightDegrees) {
        m_right = Affine::Right(m_rotation);
        m_rightDegrees = m_rotation;
    }
    m_localToWorld = Affine::From(anchorPoint + m_anchoredPosition, m_right, m_scale);
    m_worldRotation = m_rotation;
    if (parent) {
        m_localToWorld = parent->m_localToWorld * m_localToWorld;
        // A plain sum that is not wrapped: 350 under 20 gives 370.
        m_worldRotation = parent->m_worldRotation + m_rotation;
    }
    m_isStale = false;
}

// Measured from the parent's pivot: with both anchors at 1, a parent 200 wide and its pivot at
// 0.5, this is 100 to the right. Update repeats the sum, so both must change together.
Vec2 Transform::AnchorPoint() const {
    const Transform* parent = Parent();
    return parent ? (glm::mix(m_anchorMin, m_anchorMax, m_pivot) - parent->m_pivot) * parent->Size() : Vec2{0.0f};
}

Vec2 Transform::AnchorSpan() const {
    const Transform* parent = Parent();
    return parent ? (m_anchorMax - m_anchorMin) * parent->Size() : Vec2{0.0f};
}

} // namespace Engine
