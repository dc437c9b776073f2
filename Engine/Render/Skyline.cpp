/*
 * Finds room for a rectangle by trying the left edges of the steps and keeping the lowest resting
 * place. Take then has Raise put the new top in place of what it covers, so that the steps stay
 * ordered and span the width without gaps.
 */
#include "Engine/Render/Skyline.h"

#include <algorithm>

namespace Engine {

std::optional<Skyline::Place> Skyline::Take(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::optional<Place> best;
    std::size_t bestStep = 0;
    for (std::size_t step = 0; step < m_steps.size() && m_steps[step].X + width <= m_width; ++step) {
        const int y = RestingHeight(step, width);
        // On a tie the leftmost place stays, since a later one must be strictly lower to win.
        if (y + height > m_height || (best && y >= best->Y)) continue;
        best = Place{m_steps[step].X, y};
        bestStep = step;
    }
    if (best) Raise(bestStep, {best->X, best->Y + height, width});
    return best;
}

int Skyline::RestingHeight(std::size_t first, int width) const {
    int y = 0;
    const int right = m_steps[first].X + width;
    for (std::size_t step = first; step < m_steps.size() && m_steps[step].X < right; ++step) {
        y = std::max(y, m_steps[step].Y);
    }
    return y;
}

// On a page 10 wide, a 4 by 3 picture leaves heights 3 and 0, split at X 4. A 6 by 3 one then
// rests at X 4, and merging leaves one step 10 wide.
void Skyline::Raise(std::size_t first, Step top) {
    const int right = top.X + top.Width;
    const auto covered = m_steps.begin() + static_cast<std::ptrdiff_t>(first);
    auto end = covered;
    while (end != m_steps.end() && end->X + end->Width <= right) ++end;
    if (end != m_steps.end() && end->X < right) {
        end->Width -= right - end->X;
        end->X = right;
    }
    const auto placed = m_steps.insert(m_steps.erase(covered, end), top);
    // Neighbours at one height are one step, so that the list stays short.
    if (const auto next = placed + 1; next != m_steps.end() && next->Y == placed->Y) {
        placed->Width += next->Width;
        m_steps.erase(next);
    }
    if (placed != m_steps.begin() && (placed - 1)->Y == placed->Y) {
        (placed - 1)->Width += placed->Width;
        m_steps.erase(placed);
    }
}

} // namespace Engine
