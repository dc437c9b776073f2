/*
 * Keeps a list of the enabled renderers and sorts it by layer, then order, whenever it is asked
 * for. OnEnable and OnDisable maintain the list, so an override has to call the base version to be
 * drawn or removed.
 */
#include "Engine/Render/WorldRenderer.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Render/Batcher.h"

namespace Engine {
namespace {

std::vector<WorldRenderer*>& Running() { return Immortal<std::vector<WorldRenderer*>>(); }

} // namespace

void WorldRenderer::Describe(Fields<WorldRenderer>& fields) {
    fields.Add("m_SortingLayer", &WorldRenderer::m_SortingLayer);
    fields.Add("m_SortingOrder", &WorldRenderer::m_SortingOrder);
    fields.Add("m_Color", &WorldRenderer::m_Color);
    fields.Add("m_Glow", &WorldRenderer::m_Glow);
    fields.Add("m_Material", &WorldRenderer::m_Material);
}

std::span<WorldRenderer* const> WorldRenderer::Sorted() {
    const auto depth = [](const WorldRenderer* each) { return std::pair(each->m_SortingLayer, each->m_SortingOrder); };
    // Little changes from frame to frame, and equals must keep their order: a case for insertion sort.
    std::vector<WorldRenderer*>& all = Running();
    for (auto next = std::ranges::is_sorted_until(all, {}, depth); next != all.end(); ++next) {
        // Moves one element behind its equals in the sorted front part: orders 1, 3, 2 become 1,
        // 2, 3.
        std::rotate(std::ranges::upper_bound(all.begin(), next, depth(*next), {}, depth), next, next + 1);
    }
    // The span views the live list, so enabling or disabling a renderer while walking it can
    // invalidate it.
    return all;
}

void WorldRenderer::OnEnable() { Running().push_back(this); }

void WorldRenderer::OnDisable() { std::erase(Running(), this); }

Paint WorldRenderer::PaintOf(const Color& color) const { return {color, m_Glow}; }

} // namespace Engine
