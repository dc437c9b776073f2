#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/Args/UIDragEndEventArgs.h"
#include "Scripts/Game/Args/UIDragEventArgs.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Announces the drags that start on its object, in screen pixels.
class UIDragHandler final : public SuperBehaviour, public Engine::IDragHandler {
public:
    static void Describe(Engine::Fields<UIDragHandler>& fields);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    /// With the position at which the finger came down.
    Signal<UIDragEventArgs> OnUIDragStart;
    Signal<UIDragEventArgs> OnUIDrag;
    Signal<UIDragEndEventArgs> OnUIDragEnd;

private:
    /// A last step of more pixels than this is a toss.
    float m_DragTossVelocity = 0.25f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
