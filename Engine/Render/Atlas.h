#pragma once

#include <vector>

#include "Engine/Math/Vec2.h"
#include "Engine/Render/Bitmap.h"

namespace Engine {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int Page = 0;
    Vec2 BottomLeft{};
    Vec2 TopRight{};

    /// The texture coordinate of a point of the picture, (0, 0) being its bottom left and (1, 1) its top right.
    Vec2 At(Vec2 point) const { return BottomLeft + (TopRight - BottomLeft) * point; }
    AtlasRegion Part(Vec2 from, Vec2 to) const { return {Page, At(from), At(to)}; }
};

/// The pages that hold every sprite and glyph drawn so far. Sharing them is what lets a list of icons and text go
/// out in one draw call. It needs no graphics device: the device fetches what is new before it draws.
class Atlas {
public:
    /// Tall pages, since a device holds each page as tall as the fullest one is filled: one page is cheaper than two.
    static constexpr int PAGE_WIDTH = 2048;
    static constexpr int PAGE_HEIGHT = 4096;
    /// The white and the clear square in the corner of the first page, which every graphics device fills in itself.
    static constexpr int WHITE_SIZE = 3;

    struct Patch {
        int Page, X, Y;
        Bitmap Pixels;
    };

    /// The region stays valid for the rest of the run. Throws if the picture is empty or larger than a page.
    static AtlasRegion Add(const Bitmap& picture);
    /// The same, for a picture already given the repeated edge that keeps filtering from reaching into a neighbour
    /// (`Bitmap::Extruded`), as a pool thread can.
    static AtlasRegion AddExtruded(Bitmap padded);
    /// Plain white, for shapes without a picture. Unlike a picture, it is there for any graphics device.
    static AtlasRegion White();
    /// Nothing at all, for pictures that are not there yet.
    static AtlasRegion Clear();
    /// Hands over what has been added since the last call, oldest first. The device then holds the only copy.
    static std::vector<Patch> TakePatches();
};

} // namespace Engine
