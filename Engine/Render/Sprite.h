#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Math/Vec2.h"
#include "Engine/Render/Bitmap.h"

namespace Engine {

struct AtlasRegion;

/// The margins of a nine-slice sprite, which keep their size while the middle stretches.
struct SpriteBorder {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// The parts of a nine-slice sprite that are of one colour, and so need not be read when it is drawn.
struct PlainParts {
    std::optional<Pixel> Middle;
    /// The middle together with the left and right borders.
    std::optional<Pixel> Waist;
    /// All of it.
    std::optional<Pixel> Whole;
};

/// A picture of Assets/Art, or none. Cheap to copy; its pixels are read when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// "Icons/Energy" is Assets/Art/Icons/Energy.svg, and the empty name is no sprite. Throws if there is no such file.
    explicit Sprite(std::string_view name);

    static Sprite FromText(std::string_view name) { return Sprite(name); }
    const std::string& ToText() const { return Name(); }

    static bool Exists(std::string_view name);

    const std::string& Name() const;
    /// In canvas units.
    Vec2 Size() const;
    SpriteBorder Border() const;
    /// The picture at the resolution that suits `scale` pixels on screen to each canvas unit of it. The first time,
    /// its pixels are read on a pool thread, and until they arrive a coarser or finer level stands in, or nothing.
    const AtlasRegion& Region(float scale) const;
    /// Known once the pixels have arrived.
    PlainParts Plain() const;
    /// Whether pixels that were asked for have yet to arrive.
    static bool IsAnyLoading();
    /// Puts the pixels that have been read into the atlas. The window does so before it draws.
    static void TakeArrivals();
    /// The same, once all that were asked for have been read.
    static void AwaitArrivals();

    explicit operator bool() const { return m_picture != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    struct Picture;

    static Picture* Find(std::string_view name);

    Picture* m_picture = nullptr;
};

} // namespace Engine
