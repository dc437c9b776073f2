#pragma once

#include <vector>

#include "Engine/UI/Graphic.h"

namespace Velmora::Games::Tidelorn::Game {

/// The frame rate over the whole run, as one bar for each unit of its width.
class FpsChart final : public Engine::Graphic {
public:
    /// A history that is longer than the chart is wide is halved in place; a shorter one is stretched.
    void Show(std::vector<float>& history);
    /// From 0 to 1.
    const std::vector<float>& Columns() const { return m_columns; }

    void Draw(Engine::Batcher& batcher, Engine::Color tint) override;

private:
    std::vector<float> m_columns;
};

} // namespace Velmora::Games::Tidelorn::Game
