#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vec2.h"

namespace Engine {

enum class DeviceKind { Phone, Tablet };
enum class Orientation { Portrait, LandscapeRight };

/// The screen of the device that the window stands for. Positions are pixels from the bottom left.
class Screen {
public:
    /// Whatever its size in pixels, the screen keeps the inches and the safe area of a real device of its kind.
    static void Configure(DeviceKind kind, int width, int height);

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static Vec2 Size() { return {s_width, s_height}; }
    static float Aspect() { return Size().x / Size().y; }
    /// Pixels to the inch.
    static float Density();
    /// The part that no camera notch or home bar covers.
    static Rect SafeArea();
    /// Turns a position measured from the top left into ours, and back.
    static Vec2 FlipY(Vec2 position) { return {position.x, Size().y - position.y}; }

    /// A window cannot be turned, so the orientation asked for is only kept.
    static void SetOrientation(Orientation orientation) { s_orientation = orientation; }
    static Orientation GetOrientation() { return s_orientation; }

    /// At level 0 the water is drawn coarser.
    static void SetQualityLevel(int level) { s_qualityLevel = level; }
    static int QualityLevel() { return s_qualityLevel; }
    static void SetTargetFrameRate(int framesPerSecond) { s_targetFrameRate = framesPerSecond; }
    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetVerticalSync(bool isOn) { s_hasVerticalSync = isOn; }
    static bool HasVerticalSync() { return s_hasVerticalSync; }

private:
    static inline DeviceKind s_kind = DeviceKind::Phone;
    static inline int s_width = 540;
    static inline int s_height = 1170;
    static inline Orientation s_orientation = Orientation::Portrait;
    static inline int s_qualityLevel = 1;
    static inline int s_targetFrameRate = 60;
    static inline bool s_hasVerticalSync = false;
};

} // namespace Engine
