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
    if (toParent.X != Vec2{0.0f}) SetLocalPosition(toParent.Point(position));
}

float Transform::Rotation() const { return Parent() ? Parent()->Rotation() + m_rotation : m_rotation; }

Vec2 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * m_scale : m_scale; }

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void Transform::Invalidate() {
    if (std::exchange(m_isStale, true)) return;
    for (const auto& child : m_object.Children()) child->GetTransform().Invalidate();
}

void Transform::Update() const {
    m_size = AnchorSpan() + m_sizeDelta;
    m_localToWorld = Affine::From(LocalPosition(), m_rotation, m_scale);
    if (const Transform* parent = Parent()) m_localToWorld = parent->LocalToWorld() * m_localToWorld;
    m_isStale = false;
}

Vec2 Transform::AnchorPoint() const {
    const Transform* parent = Parent();
    return parent ? (glm::mix(m_anchorMin, m_anchorMax, m_pivot) - parent->m_pivot) * parent->Size() : Vec2{0.0f};
}

Vec2 Transform::AnchorSpan() const {
    const Transform* parent = Parent();
    return parent ? (m_anchorMax - m_anchorMin) * parent->Size() : Vec2{0.0f};
}

} // namespace Engine
