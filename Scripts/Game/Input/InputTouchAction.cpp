/*
 * Builds the touch actions from an embedded JSON asset and connects receivers to them. The wrapper
 * keeps the list of receivers, and AddCallbacks, RemoveCallbacks and SetCallbacks change that list
 * together with the subscriptions, which all go through Connect. A receiver is therefore in the
 * list exactly as long as these methods have it subscribed.
 */
#include "Scripts/Game/Input/InputTouchAction.h"

#include "Engine/Core/Exception.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

// Bindings refer to actions by name and to the control scheme by its group, so a rename has to be
// made in both places. Tap has two bindings, the primary touch and the press, and can be set off
// by either.
constexpr std::string_view ASSET = R"json({
  "name": "TouchAction",
  "maps": [{
    "name": "Default",
    "actions": [
      {"id": "action-tap", "name": "Tap", "type": "Value", "expectedControlType": "Vector2", "processors": "",
       "interactions": "", "initialStateCheck": true},
      {"id": "action-position", "name": "Position", "type": "Value", "expectedControlType": "Vector2", "processors": "",
       "interactions": "", "initialStateCheck": true},
      {"id": "action-drag", "name": "Drag", "type": "Value", "expectedControlType": "Vector2", "processors": "",
       "interactions": "", "initialStateCheck": true},
      {"id": "action-press", "name": "Press", "type": "Value", "expectedControlType": "Vector2", "processors": "",
       "interactions": "", "initialStateCheck": true}
    ],
    "bindings": [
      {"id": "1", "name": "", "path": "<Touchscreen>/primaryTouch", "interactions": "", "processors": "",
       "groups": "Touch", "action": "Tap", "isComposite": false},
      {"id": "2", "name": "", "path": "<Touchscreen>/position", "interactions": "", "processors": "",
       "groups": "Touch", "action": "Position", "isComposite": false},
      {"id": "3", "name": "", "path": "<Touchscreen>/delta", "interactions": "", "processors": "",
       "groups": "Touch", "action": "Drag", "isComposite": false},
      {"id": "4", "name": "", "path": "<Touchscreen>/Press", "interactions": "Press(behavior=2)", "processors": "",
       "groups": "Touch", "action": "Press", "isComposite": false},
      {"id": "5", "name": "", "path": "<Touchscreen>/Press", "interactions": "Press(behavior=2)", "processors": "",
       "groups": "Touch", "action": "Tap", "isComposite": false}
    ]
  }],
  "controlSchemes": [{"name": "Touch", "bindingGroup": "Touch", "devices": [
    {"devicePath": "<Touchscreen>", "isOptional": false, "isOR": false},
    {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}
  ]}]
})json";

} // namespace

InputTouchAction::InputTouchAction() : InputActionAsset(ASSET) {}

const ControlScheme& InputTouchAction::TouchScheme() const {
    // The result is used without a test for the end, so the asset must keep a scheme named Touch.
    return *std::ranges::find(ControlSchemes(), "Touch", &ControlScheme::Name);
}

void InputTouchAction::DefaultActions::AddCallbacks(IDefaultActions* receiver) const {
    auto& receivers = m_Wrapper.m_DefaultActionsCallbackInterfaces;
    // A null receiver is ignored, and so is one already listed, which would otherwise get each
    // notice twice.
    if (!receiver || std::ranges::find(receivers, receiver, &Ref<IDefaultActions>::Get) != receivers.end()) return;
    receivers.push_back(receiver);
    Connect(*receiver, true);
}

void InputTouchAction::DefaultActions::RemoveCallbacks(IDefaultActions* receiver) const {
    // Disconnects just when an entry was really erased, so removing an unknown receiver does
    // nothing.
    if (receiver && std::erase(m_Wrapper.m_DefaultActionsCallbackInterfaces, Ref<IDefaultActions>(receiver)) > 0) {
        Connect(*receiver, false);
    }
}

// Replaces all receivers by this one; null leaves none connected.
void InputTouchAction::DefaultActions::SetCallbacks(IDefaultActions* receiver) const {
    // The list is emptied before the loop. Otherwise AddCallbacks would still find a receiver that
    // is set a second time and skip it, although it had just been disconnected.
    for (const auto& known : std::exchange(m_Wrapper.m_DefaultActionsCallbackInterfaces, {})) {
        // A listed receiver may be gone by now, and its reference then tests false.
        if (known) Connect(*known, false);
    }
    AddCallbacks(receiver);
}

// Subscribes or unsubscribes one method for each of the four actions, on all three phases, which
// makes twelve connections. The method is the same for start, performance and cancellation, so a
// receiver that cares about the phase has to tell them apart itself.
void InputTouchAction::DefaultActions::Connect(IDefaultActions& receiver, bool isOn) const {
    for (const auto& [action, method] :
         {std::pair(&Tap(), &IDefaultActions::OnTap), std::pair(&Position(), &IDefaultActions::OnPosition),
          std::pair(&Drag(), &IDefaultActions::OnDrag), std::pair(&Press(), &IDefaultActions::OnPress)}) {
        for (InputAction::Notice* notice : {&action->OnStarted, &action->OnPerformed, &action->OnCancelled}) {
            // Both branches name the same pair of receiver and method, by which the subscription
            // is found again when it is taken off.
            isOn ? notice->Subscribe({&receiver, method}) : notice->Unsubscribe({&receiver, method});
        }
    }
}

} // namespace Velmora::Games::Tidelorn::Game
