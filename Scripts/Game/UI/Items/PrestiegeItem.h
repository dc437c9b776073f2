#pragma once

#include <memory>

#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game {
class PrestigeItem;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class CustomText;

/// One permanent upgrade on the prestige map: what it gives now and next, and the button that buys it.
class PrestiegeItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<PrestiegeItem>& fields);

    void Init(std::shared_ptr<PrestigeItem> item);
    void UpdateDisplay();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void Upgrade();

    std::shared_ptr<PrestigeItem> m_item;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<CustomText> m_Label;
    Engine::Ref<CustomText> m_Level;
    Engine::Ref<CustomText> m_Value;
    Engine::Ref<CustomText> m_Description;
    Engine::Ref<ButtonResourceControl> m_Button;
    Engine::Ref<ButtonControl> m_ButtonMax;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
