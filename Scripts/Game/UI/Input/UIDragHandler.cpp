#include "Scripts/Game/UI/Input/UIDragHandler.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(UIDragHandler);

void UIDragHandler::Describe(Engine::Fields<UIDragHandler>& fields) {
    fields.Add("m_DragTossVelocity", &UIDragHandler::m_DragTossVelocity);
}

void UIDragHandler::OnBeginDrag(const Engine::PointerEvent& event) {
    OnUIDragStart.Invoke(this, {event.PressPosition, event.Delta});
}

void UIDragHandler::OnDrag(const Engine::PointerEvent& event) { OnUIDrag.Invoke(this, {event.Position, event.Delta}); }

void UIDragHandler::OnEndDrag(const Engine::PointerEvent& event) {
    OnUIDragEnd.Invoke(this, {event.Position, event.Delta, glm::length(event.Delta) > m_DragTossVelocity});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
