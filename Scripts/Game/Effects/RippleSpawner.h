#pragma once

#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

struct UIDragEventArgs;

/// Rings the water where a tap starts a sprint, and trails light behind a dragging finger.
class RippleSpawner final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<RippleSpawner>& fields);

    void SpawnRipple(Engine::Vec2 position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { OnWorldDragEnd(); }
    void OnWorldDragStart(const UIDragEventArgs& drag);
    void OnWorldDrag(const UIDragEventArgs& drag);
    void OnWorldDragEnd() { m_DragTail->GetObject().SetActive(false); }

    ORM::Subscriptions m_subscriptions;
    Engine::Template m_RippleTemplate;
    Engine::Ref<Engine::Object> m_RippleParent;
    Engine::Ref<Engine::Transform> m_DragTail;
};

} // namespace Velmora::Games::Tidelorn::Game
