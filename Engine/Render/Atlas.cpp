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
    page.Take(2 * Atlas::WHITE_SIZE, Atlas::WHITE_SIZE);
    return page;
}

std::vector<Skyline> s_pages{FirstPage()};
std::vector<Atlas::Patch> s_patches;

Vec2 PageSize() { return {Atlas::PAGE_WIDTH, Atlas::PAGE_HEIGHT}; }

} // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const auto fits = [](int side, int room) { return side > 0 && side + 2 <= room; };
    if (!fits(picture.Width(), PAGE_WIDTH) || !fits(picture.Height(), PAGE_HEIGHT)) {
        throw ArgumentError(
            fmt::format("A picture of {}x{} does not fit the atlas", picture.Width(), picture.Height()));
    }

    // The repeated edge keeps filtering from reaching into a neighbour.
    Bitmap padded = picture.Extruded();
    int page = 0;
    std::optional<Skyline::Place> place;
    for (;; ++page) {
        if (page == static_cast<int>(s_pages.size())) s_pages.emplace_back(PAGE_WIDTH, PAGE_HEIGHT);
        if ((place = s_pages[page].Take(padded.Width(), padded.Height()))) break;
    }
    s_patches.push_back({page, place->X, place->Y, std::move(padded)});

    const auto uv = [&](int right, int down) { return Vec2{place->X + 1 + right, place->Y + 1 + down} / PageSize(); };
    return {page, uv(0, picture.Height()), uv(picture.Width(), 0)};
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
