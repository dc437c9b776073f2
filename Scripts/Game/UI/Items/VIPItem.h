#pragma once

#include "Scripts/ORM/Framework.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// One rung of the VIP ladder, lit once the player has reached it.
class VIPItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<VIPItem>& fields);

    void UpdateDisplay(int level);

private:
    void OnStart() override;

    Engine::Ref<Engine::Object> m_Outlines;
    Engine::Ref<Engine::CanvasGroup> m_Background;
    Engine::Ref<CustomText> m_LevelText;
    int m_Level = 0;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
