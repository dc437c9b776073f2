/*
 * Show turns a history of frame rates into column heights relative to the largest, and Draw lays
 * those columns side by side across the graphic's area.
 */
#include "Scripts/Game/Debug/FpsChart.h"

#include "Engine/Render/Batcher.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(FpsChart);

void FpsChart::Show(std::vector<float>& history) {
    m_columns.clear();
    if (history.empty()) return;
    const auto nextOf = [&](size_t i) { return history[std::min(i + 1, history.size() - 1)]; };

    const float width = std::floor(GetTransform().Size().x);
    if (static_cast<float>(history.size()) > width) {
        // Halving in place works because i / 2 never passes i. An odd last entry is averaged with
        // itself: {10, 20, 30} becomes {15, 30}.
        for (size_t i = 0; i < history.size(); i += 2) history[i / 2] = (history[i] + nextOf(i)) / 2;
        history.resize((history.size() + 1) / 2);
    }

    const float largest = std::ranges::max(history);
    const float stretch = std::max(1.0f, width / static_cast<float>(history.size()));
    for (size_t i = 0; i < history.size(); ++i) {
        for (int step = 0; static_cast<float>(step) < stretch; ++step) {
            // Blends towards the next entry. With {30, 60} and a width of 4, stretch is 2 and the
            // columns are 0.5, 0.75, 1 and 1.
            const float fps = Engine::Lerp(history[i], nextOf(i), static_cast<float>(step) / stretch);
            m_columns.push_back(largest > 0 ? fps / largest : 0);
        }
    }
}

void FpsChart::Draw(Engine::Batcher& batcher, Engine::Color tint) {
    const Engine::Rect area = Extent();
    Engine::Vec2 foot = area.Min;
    for (const float column : m_columns) {
        const Engine::Vec2 size{area.Width() / static_cast<float>(m_columns.size()), area.Height() * column};
        batcher.DrawRect(Engine::Rect::FromSize(foot, size), tint);
        foot.x += size.x;
    }
}

} // namespace Velmora::Games::Tidelorn::Game
