#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Trigger;

/// A behaviour that wants to know what touches the trigger on its object. The other's tag is that of its object.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Trigger& other) = 0;
    virtual void OnTriggerExit(Trigger& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

/// An area that reports contacts and pushes nothing: a capsule along the object's x axis, or without a length a
/// circle. Only a probe seeks contacts, so a crowd of ordinary triggers costs next to nothing. One that is switched off
/// leaves its contacts at the next physics step.
class Trigger final : public Behaviour {
public:
    /// All points within the radius of a line.
    struct Capsule {
        bool Overlaps(const Capsule& other) const;

        Vec2 From;
        Vec2 To;
        float Radius;
    };

    static void Describe(Fields<Trigger>& fields);

    /// In the object's own space; `length` is the distance between the centres of the round ends.
    void SetShape(Vec2 center, float radius, float length = 0.0f);
    Capsule WorldShape() const;
    bool IsProbe() const { return m_IsProbe; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 m_Center{0.0f};
    float m_Radius = 0.5f;
    float m_Length = 0.0f;
    bool m_IsProbe = false;
};

} // namespace Engine
