#pragma once

#include "Scripts/ORM/Framework.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game::UI {

enum class UIDirection { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };
ENGINE_ENUM(UIDirection, None, Left, Right, Top, Bottom);

/// A guide line along one side of the interface, with the strip that it bounds.
class UIDebugItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<UIDebugItem>& fields);

    const std::string& Key() const { return m_Key; }
    float Size() const { return m_Size; }
    Engine::Color Color() const { return m_Color; }
    UIDirection Direction() const { return m_Direction; }
    float Gap() const { return m_Gap; }
    bool ShowArea() const { return m_ShowArea; }

    void Draw(std::string key, float size, Engine::Color color, UIDirection direction, float gap, bool showArea);

private:
    void OnCreate() override;
    void Arrange();

    std::string m_Key;
    float m_Size = 0;
    Engine::Color m_Color;
    UIDirection m_Direction = UIDirection::None;
    float m_Gap = 0;
    bool m_ShowArea = false;
    Engine::Ref<Engine::Transform> m_LineRect;
    Engine::Ref<Engine::Transform> m_AreaRect;
    Engine::Ref<Engine::Image> m_LineImage;
    Engine::Ref<Engine::Image> m_AreaImage;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
