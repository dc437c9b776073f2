/*
 * Packs pictures into fixed-size pages and queues their pixels until a graphics device collects
 * them. Adding one takes the first page with room, records a patch and returns coordinates as
 * shares of a whole page. Pages and patches are plain statics without a lock, so calls must not
 * overlap.
 */
#include "Engine/Render/Atlas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Render/Skyline.h"

namespace Engine {
namespace {

Skyline FirstPage() {
    Skyline page(Atlas::PAGE_WIDTH, Atlas::PAGE_HEIGHT);
    // Keeps pictures off the white and clear squares, which `White` and `Clear` expect at (0, 0).
    page.Take(2 * Atlas::WHITE_SIZE, Atlas::WHITE_SIZE);
    return page;
}

std::vector<Skyline> s_pages{FirstPage()};
std::vector<Atlas::Patch> s_patches;

Vec2 PageSize() { return {Atlas::PAGE_WIDTH, Atlas::PAGE_HEIGHT}; }

} // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) { return AddExtruded(picture.Extruded()); }

AtlasRegion Atlas::AddExtruded(Bitmap padded) {
    // The padding adds two pixels a side, so an empty picture arrives as 2.
    const auto fits = [](int side, int room) { return side > 2 && side <= room; };
    if (!fits(padded.Width(), PAGE_WIDTH) || !fits(padded.Height(), PAGE_HEIGHT)) {
        throw ArgumentError(
            fmt::format("A picture of {}x{} does not fit the atlas", padded.Width() - 2, padded.Height() - 2));
    }

    int page = 0;
    std::optional<Skyline::Place> place;
    for (;; ++page) {
        if (page == static_cast<int>(s_pages.size())) s_pages.emplace_back(PAGE_WIDTH, PAGE_HEIGHT);
        if ((place = s_pages[page].Take(padded.Width(), padded.Height()))) break;
    }
    const Vec2 size{padded.Width() - 2, padded.Height() - 2};
    s_patches.push_back({page, place->X, place->Y, std::move(padded)});

    // Skips the padding and flips y: a 10x20 picture placed at (6, 0) gets bottom left (7, 21) and
    // top right (17, 1), over the page size.
    const auto uv = [&](Vec2 offset) { return (Vec2{place->X + 1, place->Y + 1} + offset) / PageSize(); };
    return {page, uv({0, size.y}), uv({size.x, 0})};
}

AtlasRegion Atlas::White() {
    const Vec2 middle = Vec2{WHITE_SIZE / 2.0f} / PageSize();
    return {0, middle, middle};
}

AtlasRegion Atlas::Clear() {
    const Vec2 middle = Vec2{WHITE_SIZE * 1.5f, WHITE_SIZE / 2.0f} / PageSize();
    return {0, middle, middle};
}

std::vector<Atlas::Patch> Atlas::TakePatches() { return std::exchange(s_patches, {}); }

} // namespace Engine
