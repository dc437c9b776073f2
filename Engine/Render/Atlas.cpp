#include "Engine/Render/Atlas.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"

namespace Engine {
namespace {

/// A strip across a page, filled from the left with pictures of about its height.
struct Shelf {
    int Page, Y, Height;
    int Used = 0;
};

std::vector<Shelf> s_shelves;
std::vector<Atlas::Patch> s_patches;

Shelf& ShelfFor(int width, int height) {
    const auto fitting = std::ranges::find_if(s_shelves, [&](const Shelf& shelf) {
        const bool isSnug = height <= shelf.Height && shelf.Height <= height + height / 4 + 8;
        return isSnug && shelf.Used + width <= Atlas::PAGE_SIZE;
    });
    if (fitting != s_shelves.end()) return *fitting;

    Shelf shelf{.Page = 0, .Y = 0, .Height = (height + 7) / 8 * 8};
    if (!s_shelves.empty()) {
        const Shelf& last = s_shelves.back();
        const bool hasRoom = last.Y + last.Height + shelf.Height <= Atlas::PAGE_SIZE;
        shelf.Page = hasRoom ? last.Page : last.Page + 1;
        shelf.Y = hasRoom ? last.Y + last.Height : 0;
    }
    return s_shelves.emplace_back(shelf);
}

} // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const auto fits = [](int side) { return side > 0 && side + 2 <= PAGE_SIZE; };
    if (!fits(picture.Width()) || !fits(picture.Height())) {
        throw ArgumentError(
            fmt::format("A picture of {}x{} does not fit the atlas", picture.Width(), picture.Height()));
    }

    // The repeated edge keeps filtering from reaching into a neighbour.
    Bitmap padded = picture.Extruded();
    Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
    const int x = std::exchange(shelf.Used, shelf.Used + padded.Width());
    s_patches.push_back({shelf.Page, x, shelf.Y, std::move(padded)});

    const auto uv = [&](int right, int down) { return Vec2{x + 1 + right, shelf.Y + 1 + down} / float{PAGE_SIZE}; };
    return {shelf.Page, uv(0, picture.Height()), uv(picture.Width(), 0)};
}

AtlasRegion Atlas::White() {
    static const AtlasRegion white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

std::vector<Atlas::Patch> Atlas::TakePatches() { return std::exchange(s_patches, {}); }

} // namespace Engine
