#pragma once

#include <memory>

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/Agents/TimeSkipAgent.h"
#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class CustomText;

/// The shop's offer of one time skip, for a token or for its price.
class TimeSkipItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<TimeSkipItem>& fields);

    void Init(const TimeSkipAgent& agent);
    void UpdateDisplay();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }

    void OnClick();

    std::shared_ptr<TimeSkipAgent::TimeSkipEntry> m_agentEntry;
    /// While the skip's dialog is open, so that a double tap pays once.
    TapGuard m_taps;
    ORM::Subscriptions m_subscriptions;

    Engine::Sprite m_Icon;
    Engine::Ref<CustomText> m_Text;
    Engine::Ref<ButtonResourceControl> m_ButtonPay;
    Engine::Ref<Engine::Object> m_ButtonFreeWrapper;
    Engine::Ref<ButtonControl> m_ButtonFree;
    Engine::Ref<CustomText> m_ButtonFreeCount;
    Core::TimeSkipLength m_TimeSkipLength = Core::TimeSkipLength::H3;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
