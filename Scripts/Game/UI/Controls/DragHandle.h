#pragma once

#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The area by which the content panel is dragged. In each state it reaches its own way above the panel's edge (the
/// size) and below it (the offset), and further up while the hint points at it.
class DragHandle final : public SuperBehaviour {
public:
    /// Its height, and how far its top lies above the panel's edge.
    static inline std::pair<float, float> Dimensions;

    static void Describe(Engine::Fields<DragHandle>& fields);

private:
    void OnCreate() override { m_initialSize = GetTransform().SizeDelta(); }
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;
    void UpdateOffset(bool animated);

    Engine::Vec2 m_initialSize{};
    ORM::Subscriptions m_subscriptions;

    float m_AnimationDuration = 0.25f;
    float m_MinOffset = 0.0f, m_DefaultOffset = 0.0f, m_MaxOffset = 0.0f;
    float m_MinSize = 0.0f, m_DefaultSize = 0.0f, m_MaxSize = 0.0f;
    float m_DragHintSize = 300.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
