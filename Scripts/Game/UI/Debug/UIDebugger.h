#pragma once

#include <map>

#include "Scripts/Game/UI/Debug/UIDebugItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Keeps guide lines by key. Without one in the scene, drawing and removing do nothing.
class UIDebugger final : public SingletonBehaviour<UIDebugger> {
public:
    static void Describe(Engine::Fields<UIDebugger>& fields);

    static void DrawLine(const std::string& key, float size, Engine::Color color, UIDirection direction, float gap,
                         bool showArea) {
        if (Exists()) Instance()->DrawGizmoLine(key, size, color, direction, gap, showArea);
    }
    static void KillLine(const std::string& key) {
        if (Exists()) Instance()->KillGizmo(key);
    }

    void DrawGizmoLine(const std::string& key, float size, Engine::Color color, UIDirection direction, float gap,
                       bool showArea);
    void KillGizmo(const std::string& key);

private:
    std::map<std::string, Engine::Ref<UIDebugItem>> m_DebugItems;
    Engine::Template m_ItemTemplate;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
