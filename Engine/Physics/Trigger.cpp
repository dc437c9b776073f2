/*
 * Tests capsules, segments with a radius, for overlap, and enters a trigger in Physics for as long
 * as it is enabled. Physics holds plain pointers, so OnDisable has to take back what OnEnable
 * added.
 */
#include "Engine/Physics/Trigger.h"

#include <algorithm>

#include "Engine/Physics/Physics.h"

namespace Engine {
namespace {

float DistanceToLine(Vec2 point, const Trigger::Capsule& line) {
    const Vec2 along = line.To - line.From;
    const float lengthSquared = glm::dot(along, along);
    // The share is the point's projection onto the segment; Lerp clamps it, so a point past an end
    // is measured to that end. A segment without length uses From, which avoids a division by
    // zero.
    const float share = lengthSquared > 0.0f ? glm::dot(point - line.From, along) / lengthSquared : 0.0f;
    return glm::distance(point, Lerp(line.From, line.To, share));
}

bool HasEndsOnBothSides(const Trigger::Capsule& ends, const Trigger::Capsule& line) {
    const Vec2 normal{line.From.y - line.To.y, line.To.x - line.From.x};
    return glm::dot(ends.From - line.From, normal) * glm::dot(ends.To - line.From, normal) < 0.0f;
}

} // namespace

ENGINE_BEHAVIOUR(Trigger);

bool Trigger::Capsule::Overlaps(const Capsule& other) const {
    const float gap = std::min({DistanceToLine(From, other), DistanceToLine(To, other),
                                DistanceToLine(other.From, *this), DistanceToLine(other.To, *this)});
    // Distances from the ends miss a crossing: two segments of length 10 that cross in the middle
    // at right angles have a gap of 5, more than two radii of 1, yet they overlap.
    return gap <= Radius + other.Radius || (HasEndsOnBothSides(*this, other) && HasEndsOnBothSides(other, *this));
}

void Trigger::Describe(Fields<Trigger>& fields) {
    fields.Add("m_Center", &Trigger::m_Center);
    fields.Add("m_Radius", &Trigger::m_Radius);
    fields.Add("m_Length", &Trigger::m_Length);
    fields.Add("m_IsProbe", &Trigger::m_IsProbe);
}

void Trigger::SetShape(Vec2 center, float radius, float length) {
    m_Center = center;
    m_Radius = radius;
    m_Length = length;
}

Trigger::Capsule Trigger::WorldShape() const {
    const Affine& toWorld = GetTransform().LocalToWorld();
    const Vec2 reach{m_Length / 2.0f, 0.0f};
    // A capsule has one radius, so under uneven scaling the larger axis decides: scales of 2 and 3
    // give three times the radius.
    const float scale = std::max(glm::length(toWorld.X), glm::length(toWorld.Y));
    return {toWorld.Point(m_Center - reach), toWorld.Point(m_Center + reach), m_Radius * scale};
}

void Trigger::OnEnable() { Physics::Add(*this); }

void Trigger::OnDisable() { Physics::Remove(*this); }

} // namespace Engine
