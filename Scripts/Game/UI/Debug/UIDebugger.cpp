#include "Scripts/Game/UI/Debug/UIDebugger.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(UIDebugger);

void UIDebugger::Describe(Engine::Fields<UIDebugger>& fields) {
    fields.Add("m_ItemTemplate", &UIDebugger::m_ItemTemplate);
}

void UIDebugger::DrawGizmoLine(const std::string& key, float size, Engine::Color color, UIDirection direction,
                               float gap, bool showArea) {
    Engine::Ref<UIDebugItem>& item = m_DebugItems[key];
    if (!item) {
        item = &m_ItemTemplate.Instantiate<UIDebugItem>(&GetObject());
        item->GetObject().SetName(key);
    }
    item->Draw(key, size, color, direction == UIDirection::None ? UIDirection::Bottom : direction, gap, showArea);
}

void UIDebugger::KillGizmo(const std::string& key) {
    const auto entry = m_DebugItems.extract(key);
    if (entry && entry.mapped()) entry.mapped()->GetObject().Destroy();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
