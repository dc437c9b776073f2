#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vec2.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class Transform;

/// The ways in which a tween can go on without end.
enum class Looping {
    Never,
    Restart,
    BackAndForth,
    /// Each round adds to the last, as a wheel turns.
    Continue
};

/// Refers to a change over time that `Tweens` has started. Dropping it leaves the change running.
///
///     Tweens::Scale(transform, 1.5f, 0.2f).Eased(Ease::OutBack).Then({this, &Badge::Settle});
class Tween {
public:
    Tween() = default;

    /// Without this a tween eases out quadratically.
    Tween Eased(Ease ease) const;
    Tween Loop(Looping looping) const;
    /// Called after the last step; never for a tween that was stopped.
    Tween Then(Action done) const;

    bool IsRunning() const;
    /// Leaves the value where it is.
    void Stop() const;

private:
    friend class Tweens;
    struct State;

    std::weak_ptr<State> m_state;
};

/// A tremor in random directions.
struct Shake {
    Vec2 Strength;
    /// Swings a second.
    int Vibrato = 10;
    /// How many degrees a swing may stray from straight back.
    float Randomness = 90.0f;
    bool FadesOut = true;
};

/// Starts tweens and moves them on, once a frame, in game time. A tween starts from the value at the call, and ends
/// with its target. Of two that change the same value, the later one shows.
class Tweens {
public:
    /// Hands `apply` the eased progress, from 0 to 1 (and beyond, when it overshoots or continues).
    static Tween Run(const Owner& target, float seconds, std::function<void(float)> apply);

    /// Any float, Vec2 or Color, handed to `set` at every step.
    template <class T>
    static Tween Value(const Owner& target, T from, std::type_identity_t<T> to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set) {
        return Run(target, seconds,
                   [from, to, set = std::move(set)](float t) { set(t == 1.0f ? to : from + (to - from) * t); });
    }

    /// `Property(camera, &Camera::Size, &Camera::SetSize, 3.0f, 1.0f)`
    template <class Target, class Getter, class Setter, class T>
    static Tween Property(Target& target, Getter get, Setter set, T to, float seconds) {
        return Value<T>(target, (target.*get)(), to, seconds, [&target, set](T value) { (target.*set)(value); });
    }

    /// For whatever has an alpha of its own, or a tint.
    template <class Target>
    static Tween Fade(Target& target, float alpha, float seconds) {
        if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
            return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
        } else {
            return Value(target, target.Tint().a, alpha, seconds,
                         [&target](float value) { target.SetTint(target.Tint().WithAlpha(value)); });
        }
    }

    template <class Target>
    static Tween Tint(Target& target, Color color, float seconds) {
        return Property(target, &Target::Tint, &Target::SetTint, color, seconds);
    }

    static Tween Move(Transform& target, Vec2 worldPosition, float seconds);
    static Tween MoveLocal(Transform& target, Vec2 position, float seconds);
    static Tween MoveLocalX(Transform& target, float x, float seconds);
    static Tween MoveLocalY(Transform& target, float y, float seconds);
    static Tween MoveAnchored(Transform& target, Vec2 position, float seconds);
    static Tween Resize(Transform& target, Vec2 sizeDelta, float seconds);
    static Tween Scale(Transform& target, Vec2 scale, float seconds);
    static Tween Scale(Transform& target, float scale, float seconds) { return Scale(target, Vec2{scale}, seconds); }
    /// To that local rotation, by as many turns as the numbers say.
    static Tween Rotate(Transform& target, float degrees, float seconds);
    /// Steady turns without end: counter-clockwise for 360 degrees, clockwise for -360.
    static Tween Spin(Transform& target, float degrees, float seconds);

    /// Springs out by `punch` and swings back to rest, `vibrato` times a second. With an `elasticity` of 1 it swings as
    /// far through the other side, with 0 not at all.
    static Tween PunchScale(Transform& target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
    static Tween ShakePosition(Transform& target, const Shake& shake, float seconds);
    static Tween ShakeScale(Transform& target, const Shake& shake, float seconds);

    /// Stops every tween of the target where it is.
    static void Stop(const Owner& target);
    static void StopAll();

private:
    friend class Runtime;

    static void Advance(float seconds);
    static bool IsAnyRunning();
    static std::vector<std::shared_ptr<Tween::State>>& All();
};

} // namespace Engine
