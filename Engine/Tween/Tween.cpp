/*
 * Runs changes of values over time. Run adds a State to a shared list that owns it, and the Tween
 * handed out refers to it weakly, so calls on a finished and dropped tween do nothing. Advance
 * steps the running states, which turn elapsed time into eased progress for their function, and
 * afterwards removes those that are over or have lost their target. Moves, punches and shakes
 * differ only in the function they give to Run. The list has no lock, so it must be used from one
 * thread.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Random.h"

namespace Engine {

// Run fills the first three fields by position, so their order matters; the others begin with
// their defaults.
struct Tween::State {
    // The functions made below hold plain references to the target, so this test must come before
    // each step.
    bool IsRunning() const { return !IsOver && Target; }
    void Advance(float seconds);
    float Progress() const;

    Ref<const Owner> Target;
    std::function<void(float)> Apply;
    double Duration;
    double Elapsed = 0.0;
    Ease Easing = Ease::OutQuad;
    Looping Loops = Looping::Never;
    Action Done;
    bool IsOver = false;
};

namespace {

/// Frame times rarely add up exactly, and a tween should not need a further frame for the crumbs.
constexpr double TIME_TOLERANCE = 1e-5;

using Offsets = std::vector<Vec2>;

// Fractions are dropped: 10 a second for 0.25 s makes 2 swings. The minimum of 2 leaves at least
// one offset between the two rests.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// Swings from rest through each offset and back to rest. The later swings take longer, as in a spring that tires.
Tween Swing(Transform& target, float seconds, Offsets offsets, bool tires, std::function<void(Vec2)> set) {
    offsets.insert(offsets.begin(), Vec2{0.0f});
    offsets.emplace_back(0.0f);
    const auto apply = [offsets = std::move(offsets), tires, set = std::move(set)](float t) {
        const size_t swings = offsets.size() - 1;
        const float count = static_cast<float>(swings);
        t = Clamp01(t);
        // When tiring, swing n lasts n units of time.
        const float place = tires ? (std::sqrt(1.0f + 4.0f * t * count * (count + 1.0f)) - 1.0f) / 2.0f : t * count;
        // Four tiring swings share the time as 1:2:3:4, so at t = 0.3 place is 2 and the third
        // swing begins. At t = 1 place equals the number of swings, and the limit keeps to the end
        // of the last one instead of reading past the offsets.
        const size_t swing = std::min(static_cast<size_t>(place), swings - 1);
        set(Lerp(offsets[swing], offsets[swing + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(swing))));
    };
    // Each swing is eased by itself, so the default easing must not bend the whole as well.
    return Tweens::Run(target, seconds, apply).Eased(Ease::Linear);
}

Offsets Tremor(const Shake& shake, float seconds) {
    // A stream of its own, so that shaking does not use up numbers of the game's luck.
    static RandomStream s_luck;
    const int swings = SwingCount(shake.Vibrato, seconds);
    Offsets offsets;
    Vec2 direction = s_luck.Direction();
    for (int i = 0; i < swings - 1; ++i) {
        // With 5 swings the four offsets have strengths 1, 0.8, 0.6 and 0.4, and the fifth swing
        // leads to rest.
        const float remaining = shake.FadesOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        offsets.push_back(direction * shake.Strength * remaining);
        // Turns back through the centre and strays to either side; with a Randomness of 0 it goes
        // to and fro on one line.
        direction = Rotated(-direction, s_luck.Range(-shake.Randomness, shake.Randomness));
    }
    return offsets;
}

Tween MoveAlong(Transform& target, int axis, float to, float seconds) {
    return Tweens::Value(target, target.LocalPosition()[axis], to, seconds, [&target, axis](float value) {
        // The position is read afresh at each step and one component replaced, so tweens of x and
        // y can run side by side.
        Vec2 position = target.LocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    });
}

} // namespace

void Tween::State::Advance(float seconds) {
    Elapsed += seconds;
    // A looping tween stays in this branch until it is stopped. Without a positive duration even a
    // loop finishes on its first step, which also keeps Progress from dividing by zero.
    if (Duration > 0.0 && (Loops != Looping::Never || Elapsed < Duration - TIME_TOLERANCE)) return Apply(Progress());
    // Set before the callbacks, so that they already find the tween no longer running.
    IsOver = true;
    // Exactly 1, past any easing, which lets Value set the target value itself without rounding.
    Apply(1.0f);
    Done();
}

float Tween::State::Progress() const {
    double rounds = 0.0;
    // After 2.5 s of a 1 s tween, rounds is 2 and share 0.5. Continue then yields 2 plus the eased
    // half, so the value does not jump between rounds.
    const auto share = static_cast<float>(std::modf(Elapsed / Duration, &rounds));
    // Odd rounds run the same curve backwards: 1.25 rounds is evaluated at 0.75.
    const bool isReturning = Loops == Looping::BackAndForth && std::fmod(rounds, 2.0) == 1.0;
    return Evaluate(Easing, isReturning ? 1.0f - share : share) +
           (Loops == Looping::Continue ? static_cast<float>(rounds) : 0.0f);
}

Tween Tween::Eased(Ease ease) const {
    if (const auto state = m_state.lock()) state->Easing = ease;
    return *this;
}

Tween Tween::Loop(Looping looping) const {
    if (const auto state = m_state.lock()) state->Loops = looping;
    return *this;
}

Tween Tween::Then(Action done) const {
    if (const auto state = m_state.lock()) state->Done = std::move(done);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = m_state.lock();
    return state && state->IsRunning();
}

void Tween::Stop() const {
    // Only marks the tween, which is removed at the end of the next Advance, so a step may stop
    // itself or others. Done is not called.
    if (const auto state = m_state.lock()) state->IsOver = true;
}

Tween Tweens::Run(const Owner& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    // Nothing is applied yet; the first step comes with a later Advance, which leaves time to
    // chain Eased, Loop and Then.
    tween.m_state = All().emplace_back(new Tween::State{&target, std::move(apply), seconds});
    return tween;
}

Tween Tweens::Move(Transform& target, Vec2 worldPosition, float seconds) {
    return Property(target, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween Tweens::MoveLocal(Transform& target, Vec2 position, float seconds) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tweens::MoveLocalX(Transform& target, float x, float seconds) { return MoveAlong(target, 0, x, seconds); }

Tween Tweens::MoveLocalY(Transform& target, float y, float seconds) { return MoveAlong(target, 1, y, seconds); }

Tween Tweens::MoveAnchored(Transform& target, Vec2 position, float seconds) {
    return Property(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, position, seconds);
}

Tween Tweens::Resize(Transform& target, Vec2 sizeDelta, float seconds) {
    return Property(target, &Transform::SizeDelta, &Transform::SetSizeDelta, sizeDelta, seconds);
}

Tween Tweens::Scale(Transform& target, Vec2 scale, float seconds) {
    return Value(target, target.LocalScale(), scale, seconds, [&target](Vec2 value) { target.SetLocalScale(value); });
}

Tween Tweens::Rotate(Transform& target, float degrees, float seconds) {
    return Property(target, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds);
}

Tween Tweens::Spin(Transform& target, float degrees, float seconds) {
    // Progress runs on past 1, so 360 degrees a round has turned 900 after 2.5 rounds. Linear
    // easing keeps the speed even across rounds.
    return Rotate(target, target.LocalRotation() + degrees, seconds).Eased(Ease::Linear).Loop(Looping::Continue);
}

Tween Tweens::PunchScale(Transform& target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, seconds);
    Offsets offsets;
    for (int i = 0; i < swings - 1; ++i) {
        const float remaining = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        // With 5 swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2.
        offsets.push_back(punch * remaining * (i % 2 == 0 ? 1.0f : -elasticity));
    }
    // Rest is the scale at the time of this call; the closing offset of zero returns to it.
    return Swing(target, seconds, std::move(offsets), true,
                 [&target, rest = target.LocalScale()](Vec2 offset) { target.SetLocalScale(rest + offset); });
}

Tween Tweens::ShakePosition(Transform& target, const Shake& shake, float seconds) {
    return Swing(
        target, seconds, Tremor(shake, seconds), shake.FadesOut,
        [&target, rest = target.AnchoredPosition()](Vec2 offset) { target.SetAnchoredPosition(rest + offset); });
}

Tween Tweens::ShakeScale(Transform& target, const Shake& shake, float seconds) {
    return Swing(target, seconds, Tremor(shake, seconds), shake.FadesOut,
                 [&target, rest = target.LocalScale()](Vec2 offset) { target.SetLocalScale(rest + offset); });
}

void Tweens::Stop(const Owner& target) {
    // Marks without erasing, since a callback may call this while Advance walks the list.
    for (const auto& tween : All()) tween->IsOver |= tween->Target.Get() == &target;
}

void Tweens::StopAll() {
    for (const auto& tween : All()) tween->IsOver = true;
}

void Tweens::Advance(float seconds) {
    // By index: a step may start further tweens, which wait for the next frame.
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        // The state lives on the heap, so this reference holds even when a callback starts a tween
        // and the list reallocates.
        Tween::State& tween = *All()[i];
        try {
            if (tween.IsRunning()) tween.Advance(seconds);
        } catch (...) {
            // A step that throws ends its own tween, and the others still advance.
            tween.IsOver = true;
            Log::Exception();
        }
    }
    // Removal waits until the loop is done, because erasing earlier would shift the indices.
    std::erase_if(All(), [](const auto& tween) { return !tween->IsRunning(); });
}

bool Tweens::IsAnyRunning() {
    return std::ranges::any_of(All(), [](const auto& tween) { return tween->IsRunning(); });
}

std::vector<std::shared_ptr<Tween::State>>& Tweens::All() {
    return Immortal<std::vector<std::shared_ptr<Tween::State>>>();
}

} // namespace Engine
