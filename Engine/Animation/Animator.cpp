/*
 * Plays keyframe clips on scene objects. SetTrigger only marks a clip; OnLateFrame then starts it,
 * moves its time on and has each track write its value to its target. Clips run in list order, so
 * a later one overwrites an earlier one that animates the same property. The float parameters are
 * stored for callers and do not affect playback.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {
namespace {

// The first component found takes the alpha: a CanvasGroup before a Graphic. The WorldRenderer
// comes last and is required; its tint keeps its colour.
void SetAlpha(const Object& object, float alpha) {
    if (auto* group = object.Get<CanvasGroup>()) return group->SetAlpha(alpha);
    if (auto* graphic = object.Get<Graphic>()) return graphic->SetAlpha(alpha);
    auto& renderer = object.Require<WorldRenderer>();
    renderer.SetTint(renderer.Tint().WithAlpha(alpha));
}

} // namespace

ENGINE_BEHAVIOUR(Animator);

void AnimationTrack::Describe(Fields<AnimationTrack>& fields) {
    fields.Add("Target", &AnimationTrack::Target);
    fields.Add("Property", &AnimationTrack::Property);
    fields.Add("Keys", &AnimationTrack::Keys);
}

void AnimationTrack::Apply(float time) const {
    if (!Target) return;
    Transform& transform = Target->GetTransform();
    const float value = Keys.Evaluate(time);
    switch (Property) {
        // X and Y are separate tracks, so each writes back the other coordinate as it stands.
        case AnimatedProperty::X: return transform.SetAnchoredPosition({value, transform.AnchoredPosition().y});
        case AnimatedProperty::Y: return transform.SetAnchoredPosition({transform.AnchoredPosition().x, value});
        case AnimatedProperty::Rotation: return transform.SetLocalRotation(value);
        case AnimatedProperty::Scale: return transform.SetLocalScale(value);
        case AnimatedProperty::Alpha: return SetAlpha(*Target, value);
        case AnimatedProperty::Active: return Target->SetActive(value > 0.5f);
    }
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("Trigger", &AnimationClip::Trigger);
    fields.Add("Tracks", &AnimationClip::Tracks);
}

// The end of the longest track, or 0 for a clip without tracks.
float AnimationClip::Seconds() const {
    float seconds = 0.0f;
    for (const AnimationTrack& track : Tracks) seconds = std::max(seconds, track.Keys.End());
    return seconds;
}

void Animator::Describe(Fields<Animator>& fields) { fields.Add("m_Clips", &Animator::m_Clips); }

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(m_floats, name, &Parameter::Name);
    return found == m_floats.end() ? 0.0f : found->Value;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(m_floats, name, &Parameter::Name);
    if (found != m_floats.end()) {
        found->Value = value;
    } else {
        m_floats.push_back({std::string(name), value});
    }
}

void Animator::SetTrigger(std::string_view name) { Triggered(name).IsTriggered = true; }

// Takes back a trigger that no frame has used yet; a clip already playing goes on.
void Animator::ResetTrigger(std::string_view name) { Triggered(name).IsTriggered = false; }

void Animator::OnLateFrame() {
    for (Playback& clip : m_Clips) {
        // Clears the mark, so one trigger starts the clip once. A clip that is already playing
        // starts again from 0.
        if (std::exchange(clip.IsTriggered, false)) {
            clip.Time = 0.0f;
        } else if (clip.IsPlaying) {
            // A clip with an empty trigger never reaches the `continue` below, so it plays without
            // being asked.
            clip.Time += Clock::DeltaTime();
        } else if (!clip.Trigger.empty()) {
            continue;
        }
        const float seconds = clip.Seconds();
        // Such a clip loops: at 2.1 seconds, one of 2 seconds goes on from 0.1. A length of 0 is
        // left out, as fmod by 0 gives NaN.
        if (clip.Trigger.empty() && seconds > 0.0f) clip.Time = std::fmod(clip.Time, seconds);
        // Decided before the tracks are applied, so the frame that passes the end still writes its
        // values, and the next one skips the clip.
        clip.IsPlaying = clip.Time < seconds;
        for (const AnimationTrack& track : clip.Tracks) track.Apply(clip.Time);
    }
}

// Finds the first clip with this trigger; others of the same name are not started.
Animator::Playback& Animator::Triggered(std::string_view name) {
    const auto clip = std::ranges::find(m_Clips, name, &Playback::Trigger);
    if (clip == m_Clips.end()) throw ArgumentError(fmt::format("{} has no trigger \"{}\"", GetObject().Path(), name));
    return *clip;
}

} // namespace Engine
