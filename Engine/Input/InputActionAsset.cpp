/*
 * Reads action maps from JSON and drives their actions from the one touch. `Input::OnTouch` calls
 * `Follow`, which updates `m_touch` and reports it control by control; `ForActionsOn` finds the
 * enabled bindings of a control and passes their actions on to be performed or cancelled. The
 * order of the reports within `Follow` matters, since each action receives the touch as it stands
 * at that moment.
 */
#include "Engine/Input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Exception.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

constexpr std::string_view TOUCH_SCREEN = "<Touchscreen>";
constexpr float TAP_RADIUS = 5.0f;
constexpr double TAP_SECONDS = 0.2;

} // namespace

// `Interactions` takes no part in the comparison. A mask with just `Action` set fits every binding
// of that action.
bool InputBinding::Matches(const InputBinding& mask) const {
    return std::ranges::all_of(
        std::array{&InputBinding::Id, &InputBinding::Path, &InputBinding::Groups, &InputBinding::Action},
        [&](auto field) { return (mask.*field).empty() || mask.*field == this->*field; });
}

InputAction* InputActionMap::Find(std::string_view nameOrId) {
    const auto found = std::ranges::find_if(
        Actions, [&](const InputAction& action) { return action.Name() == nameOrId || action.Id() == nameOrId; });
    return found == Actions.end() ? nullptr : &*found;
}

InputActionAsset::InputActionAsset(std::string_view json) {
    const auto asset = nlohmann::json::parse(json);
    for (const auto& source : asset.at("maps")) {
        InputActionMap& map = m_maps.emplace_back(source.at("name"));
        for (const auto& action : source.at("actions")) map.Actions.emplace_back(action.at("name"), action.at("id"));
        for (const auto& binding : source.at("bindings")) {
            map.Bindings.push_back({binding.at("id"), binding.at("path"), binding.at("interactions"),
                                    binding.at("groups"), binding.at("action")});
            // The map's actions are read before its bindings, so this check can find them.
            // `ForActionsOn` depends on it when it dereferences the result of `Find` unchecked.
            if (!map.Find(map.Bindings.back().Action)) {
                throw FormatError(fmt::format("A binding names the unknown action {}", map.Bindings.back().Action));
            }
        }
    }
    for (const auto& scheme : asset.at("controlSchemes")) {
        std::vector<std::string> devices;
        for (const auto& device : scheme.at("devices")) devices.push_back(device.at("devicePath"));
        m_schemes.push_back({scheme.at("name"), scheme.at("bindingGroup"), std::move(devices)});
    }
    Input::OnTouch.Subscribe({this, &InputActionAsset::Follow});
}

InputActionMap& InputActionAsset::FindMap(std::string_view name) {
    const auto found = std::ranges::find(m_maps, name, &InputActionMap::Name);
    if (found == m_maps.end()) throw ArgumentError(fmt::format("There is no action map {}", name));
    return *found;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    for (InputActionMap& map : m_maps) {
        if (InputAction* action = map.Find(nameOrId)) return action;
    }
    if (throwIfNotFound) throw ArgumentError(fmt::format("There is no action {}", nameOrId));
    return nullptr;
}

std::pair<const InputBinding*, InputAction*> InputActionAsset::FindBinding(const InputBinding& mask) {
    for (InputActionMap& map : m_maps) {
        for (const InputBinding& binding : map.Bindings) {
            // A binding's action is looked up in its own map, so an action of the same name in
            // another map is not mistaken for it.
            if (binding.Matches(mask)) return {&binding, map.Find(binding.Action)};
        }
    }
    return {};
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : m_maps) {
        for (InputAction& action : map.Actions) actions.push_back(&action);
    }
    return actions;
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const InputActionMap& map : m_maps) bindings.insert(bindings.end(), map.Bindings.begin(), map.Bindings.end());
    return bindings;
}

void InputActionAsset::SetEnabled(bool isEnabled) {
    for (InputActionMap& map : m_maps) map.IsEnabled = isEnabled;
}

void InputActionAsset::ForActionsOn(std::string_view control, const auto& visit) {
    // An unset `Devices` lets the touch screen through, while an empty list shuts it out.
    if (Devices && std::ranges::find(*Devices, TOUCH_SCREEN) == Devices->end()) return;
    const std::string path = fmt::format("{}/{}", TOUCH_SCREEN, control);
    for (InputActionMap& map : m_maps) {
        for (const InputBinding& binding : map.Bindings) {
            const bool counts = map.IsEnabled && (!BindingMask || binding.Matches(*BindingMask));
            if (counts && binding.Path == path) visit(*map.Find(binding.Action));
        }
    }
}

void InputActionAsset::Follow(const TouchInput& input) {
    const bool begins = input.Phase == TouchPhase::Down;
    // Moves with no touch down, such as a hovering mouse, end here, as does an ending without a
    // beginning.
    if (!begins && !m_touch.IsInProgress()) return;
    if (begins) {
        // Moving the position to the start gives the first report a delta of zero, not the jump
        // from where the last touch ended.
        m_touch.Position = m_touchStart = input.Position;
        m_touchStartTime = Clock::RealTime();
    }
    // The exchange returns the old position: going from (10, 20) to (13, 24) gives (3, 4).
    m_touch.Delta = input.Position - std::exchange(m_touch.Position, input.Position);
    m_touch.Phase = input.Phase;
    // A touch let go after 0.15 seconds and 3 pixels from its start is a tap; after 0.25 seconds
    // it is not. Only the two ends are compared, so straying and coming back still counts.
    m_touch.IsTap = input.Phase == TouchPhase::Up && Clock::RealTime() - m_touchStartTime <= TAP_SECONDS &&
                    glm::distance(input.Position, m_touchStart) <= TAP_RADIUS;
    // The count changes when a touch ends: two taps in a row make 2, and a long press or a
    // cancelled touch brings it back to 0.
    if (!m_touch.IsInProgress()) m_touch.TapCount = m_touch.IsTap ? m_touch.TapCount + 1 : 0;

    const auto perform = [this](std::string_view control, Vec2 value) {
        ForActionsOn(control, [&](InputAction& action) { action.Perform(m_touch, value); });
    };
    perform("position", m_touch.Position);
    if (m_touch.Delta != Vec2{}) perform("delta", m_touch.Delta);
    perform("primaryTouch", m_touch.Position);
    m_touch.IsTap = false;
    // A cancelled touch skips this report and goes straight to the cancelling below.
    if (begins || input.Phase == TouchPhase::Up) perform("Press", m_touch.Position);
    if (m_touch.IsInProgress()) return;
    // Actions bound just to "position" or "primaryTouch" are not cancelled, so they keep running
    // from one touch to the next and start only once.
    for (const std::string_view control : {"delta", "Press"}) {
        ForActionsOn(control, [this](InputAction& action) { action.Cancel(m_touch); });
    }
}

} // namespace Engine
