#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// What a track changes about its object. Active is on where the curve is above a half; Alpha is that of the object's
/// canvas group, graphic or sprite.
enum class AnimatedProperty { X, Y, Rotation, Scale, Alpha, Active };
ENGINE_ENUM(AnimatedProperty, X, Y, Rotation, Scale, Alpha, Active);

struct AnimationTrack {
    static void Describe(Fields<AnimationTrack>& fields);
    void Apply(float time) const;

    Ref<Object> Target;
    AnimatedProperty Property = AnimatedProperty::Scale;
    Curve Keys;
};

/// Tracks that play together: once when the trigger is set, or, without a trigger, round and round.
struct AnimationClip {
    static void Describe(Fields<AnimationClip>& fields);
    float Seconds() const;

    std::string Trigger;
    std::vector<AnimationTrack> Tracks;
};

/// Plays the clips that a template describes, and holds named numbers for whatever else poses the object.
///
///     <Animator><m_Clips>
///       <Clip Trigger="Pop"><Tracks><Track Target="./Ring" Property="Scale" Keys="0 0, 0.2 3, 1 4"/></Tracks></Clip>
///     </m_Clips></Animator>
class Animator final : public Behaviour {
public:
    static void Describe(Fields<Animator>& fields);

    /// 0 until it is set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Its clip starts over at the end of this frame, or when the animator next runs, unless it is reset before.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

private:
    struct Playback : AnimationClip {
        float Time = 0.0f;
        bool IsTriggered = false;
        bool IsPlaying = false;
    };

    void OnLateFrame() override;
    Playback& Triggered(std::string_view name);

    struct Parameter {
        std::string Name;
        float Value = 0.0f;
    };

    std::vector<Playback> m_Clips;
    /// An animator has a parameter or two, looked up every frame, so a search along them beats a tree.
    std::vector<Parameter> m_floats;
};

} // namespace Engine
