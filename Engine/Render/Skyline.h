#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// Packs pictures into a page, as they come. It keeps the top edge of what the page holds as steps from left to right,
/// and puts each picture where it rests lowest, which fills the page tightly and from the bottom up.
class Skyline {
public:
    struct Place {
        int X, Y;
    };

    Skyline(int width, int height) : m_width(width), m_height(height), m_steps{{0, 0, width}} {}

    /// Claims room of that size, if the page has it.
    std::optional<Place> Take(int width, int height);

private:
    struct Step {
        int X, Y, Width;
    };

    /// How high a picture of that width rests when its left edge is at the step.
    int RestingHeight(std::size_t first, int width) const;
    void Raise(std::size_t first, Step top);

    int m_width, m_height;
    std::vector<Step> m_steps;
};

} // namespace Engine
