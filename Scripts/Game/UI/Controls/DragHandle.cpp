/*
 * Sizes and places the drag area to match the UI state, and publishes the result in the static
 * Dimensions. UI state and unlock changes animate it, while the first placement is immediate. Each
 * update starts from the size stored at creation and not from the current one, so repeated updates
 * do not add up.
 */
#include "Scripts/Game/UI/Controls/DragHandle.h"

#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(DragHandle);

void DragHandle::Describe(Engine::Fields<DragHandle>& fields) {
    fields.Add("m_AnimationDuration", &DragHandle::m_AnimationDuration);
    fields.Add("m_MinOffset", &DragHandle::m_MinOffset);
    fields.Add("m_DefaultOffset", &DragHandle::m_DefaultOffset);
    fields.Add("m_MaxOffset", &DragHandle::m_MaxOffset);
    fields.Add("m_MinSize", &DragHandle::m_MinSize);
    fields.Add("m_DefaultSize", &DragHandle::m_DefaultSize);
    fields.Add("m_MaxSize", &DragHandle::m_MaxSize);
    fields.Add("m_DragHintSize", &DragHandle::m_DragHintSize);
}

void DragHandle::OnEnable() {
    const auto update = [this] { UpdateOffset(true); };
    m_subscriptions.Add(UIManager::OnUIStateChange, {this, update});
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, update});
}

void DragHandle::OnStart() {
    // The manager restores the saved state at its own start, which may come after this one.
    Engine::Delay(0.0, {this, [this] { UpdateOffset(false); }}, Engine::TimeBase::Game);
}

void DragHandle::UpdateOffset(bool animated) {
    const Core::UIState state = UIManager::Instance()->UIState();
    // Any state other than Min and Max takes the default pair.
    auto [size, offset] = state == Core::UIState::Min   ? std::pair(m_MinSize, m_MinOffset)
                          : state == Core::UIState::Max ? std::pair(m_MaxSize, m_MaxOffset)
                                                        : std::pair(m_DefaultSize, m_DefaultOffset);
    if (Core::GameState::Unlocks().ShowIntroOpenContent()) size += m_DragHintSize;
    // With an initial height of 100, a size of 50 and an offset of 20 this gives {170, 50}. A hint
    // of 300 makes it {470, 350}: the top rises by 300, and the bottom stays 120 below the edge.
    // The values are the final ones even while the animation is still on its way.
    Dimensions = {m_initialSize.y + size + offset, size};

    Engine::Transform& rect = GetTransform();
    // Only the vertical position and the height change; the horizontal position and the width are
    // kept.
    const Engine::Vec2 position{rect.AnchoredPosition().x, Dimensions.second};
    const Engine::Vec2 extent{m_initialSize.x, Dimensions.first};
    if (animated) {
        Engine::Tweens::MoveAnchored(rect, position, m_AnimationDuration);
        Engine::Tweens::Resize(rect, extent, m_AnimationDuration);
    } else {
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(extent);
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
