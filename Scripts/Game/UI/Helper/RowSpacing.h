#pragma once

#include <cstddef>

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Transform.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Where the rows of a list stand. They hang from the top of the list's body.
struct RowSpacing {
    /// A long list is built over several frames: await this after adding each row.
    static Engine::Wait PauseAfter(size_t rowsBuilt) {
        constexpr size_t ROWS_PER_FRAME = 5;
        return Engine::Wait([] { return true; }, rowsBuilt % ROWS_PER_FRAME != 0);
    }

    void Place(Engine::Transform& row, size_t index) const {
        row.SetHeight(Height);
        row.SetAnchoredPosition({row.AnchoredPosition().x, -Top(index)});
    }

    void Fit(Engine::Transform& body, size_t rowCount) const { body.SetHeight(std::max(0.0f, Top(rowCount) - Gap)); }

    float Top(size_t index) const { return TopMargin + (Height + Gap) * static_cast<float>(index); }

    float Height;
    float Gap;
    float TopMargin = 0.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
