#pragma once

#include <memory>
#include <vector>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

struct GameModeChangeEventArgs;
struct UIDragEndEventArgs;
struct UIDragEventArgs;

namespace UI {
class ButtonControl;
class ButtonResourceControl;
class PrestiegeItem;
class UIDragHandler;
} // namespace UI

/// The prestige view: a sky chart of permanent upgrades that slides with the camera, and the way to the ascend.
class PrestigeManager final : public SingletonBehaviour<PrestigeManager> {
public:
    static void Describe(Engine::Fields<PrestigeManager>& fields);

    static constexpr float DRAG_SCALE = 0.01f;

    /// The camera scales a drag by the frame's length, and frames are twice as long while energy is being saved.
    static float DragScale();

private:
    static constexpr float FADE_SECONDS = 0.5f;

    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;
    void ObserveAgent();
    void Init();
    void UpdateDisplay();
    void OnGameModeChange(const GameModeChangeEventArgs& change);
    void SetMapPosition(Engine::Vec2 position);
    Engine::Vec2 ToCameraMove(Engine::Vec2 dragPixels) const;
    void OnUIDrag(const UIDragEventArgs& drag);
    void OnUIDragEnd(const UIDragEndEventArgs& drag);
    void OpenResetModal();
    void OnToggleHelpWindow();

    std::unique_ptr<PrestigeAgent> m_prestigeAgent;
    bool m_isHelpWindowOpen = false;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_PrestiegeCanvasGroup;
    Engine::Ref<Engine::Transform> m_Map;
    /// In the order of the upgrades.
    std::vector<Engine::Ref<UI::PrestiegeItem>> m_PrestiegeItems;
    Engine::Ref<UI::ButtonResourceControl> m_ResetButton;
    Engine::Ref<UI::ButtonControl> m_HelpButton;
    Engine::Ref<Engine::CanvasGroup> m_HelpCanvasGroup;
    Engine::Ref<Engine::Transform> m_Wrapper;
    Engine::Ref<UI::UIDragHandler> m_DragHandler;
};

} // namespace Velmora::Games::Tidelorn::Game
