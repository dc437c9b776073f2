#include "Scripts/Game/Input/InputTouchAction.h"

#include "Engine/Core/Exception.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

constexpr std::string_view ASSET = R"json({
  "name": "TouchAction",
  "maps": [{
    "name": "Default",
    "actions": [
      {"id": "action-tap", "name": "Tap"},
      {"id": "action-position", "name": "Position"},
      {"id": "action-drag", "name": "Drag"},
      {"id": "action-press", "name": "Press"}
    ],
    "bindings": [
      {"id": "1", "path": "<Touchscreen>/primaryTouch", "interactions": "", "groups": "Touch", "action": "Tap"},
      {"id": "2", "path": "<Touchscreen>/position", "interactions": "", "groups": "Touch", "action": "Position"},
      {"id": "3", "path": "<Touchscreen>/delta", "interactions": "", "groups": "Touch", "action": "Drag"},
      {"id": "4", "path": "<Touchscreen>/Press", "interactions": "Press(behavior=2)", "groups": "Touch",
       "action": "Press"},
      {"id": "5", "path": "<Touchscreen>/Press", "interactions": "Press(behavior=2)", "groups": "Touch",
       "action": "Tap"}
    ]
  }],
  "controlSchemes": [{"name": "Touch", "bindingGroup": "Touch", "devices": ["<Touchscreen>", "<Mouse>"]}]
})json";

} // namespace

InputTouchAction::InputTouchAction() : InputActionAsset(ASSET) {}

const ControlScheme& InputTouchAction::TouchScheme() const {
    return *std::ranges::find(ControlSchemes(), "Touch", &ControlScheme::Name);
}

void InputTouchAction::DefaultActions::AddCallbacks(IDefaultActions* receiver) const {
    auto& receivers = m_Wrapper.m_DefaultActionsCallbackInterfaces;
    if (!receiver || std::ranges::find(receivers, receiver, &Ref<IDefaultActions>::Get) != receivers.end()) return;
    receivers.push_back(receiver);
    Connect(*receiver, true);
}

void InputTouchAction::DefaultActions::RemoveCallbacks(IDefaultActions* receiver) const {
    if (receiver && std::erase(m_Wrapper.m_DefaultActionsCallbackInterfaces, Ref<IDefaultActions>(receiver)) > 0) {
        Connect(*receiver, false);
    }
}

void InputTouchAction::DefaultActions::SetCallbacks(IDefaultActions* receiver) const {
    for (const auto& known : std::exchange(m_Wrapper.m_DefaultActionsCallbackInterfaces, {})) {
        if (known) Connect(*known, false);
    }
    AddCallbacks(receiver);
}

void InputTouchAction::DefaultActions::Connect(IDefaultActions& receiver, bool isOn) const {
    for (const auto& [action, method] :
         {std::pair(&Tap(), &IDefaultActions::OnTap), std::pair(&Position(), &IDefaultActions::OnPosition),
          std::pair(&Drag(), &IDefaultActions::OnDrag), std::pair(&Press(), &IDefaultActions::OnPress)}) {
        for (InputAction::Notice* notice : {&action->OnStarted, &action->OnPerformed, &action->OnCancelled}) {
            isOn ? notice->Subscribe({&receiver, method}) : notice->Unsubscribe({&receiver, method});
        }
    }
}

} // namespace Velmora::Games::Tidelorn::Game
