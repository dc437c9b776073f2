#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Owner.h"
#include "Engine/Input/InputAction.h"

namespace Engine {

/// Ties a control, such as "<Touchscreen>/position", to an action. As a mask, its empty fields match anything.
struct InputBinding {
    std::string Id;
    std::string Path;
    std::string Interactions;
    std::string Groups;
    std::string Action;

    bool Matches(const InputBinding& mask) const;
};

struct ControlScheme {
    std::string Name;
    std::string BindingGroup;
    std::vector<std::string> Devices;
};

/// Actions that are switched on and off together.
struct InputActionMap {
    std::string Name;
    std::vector<InputAction> Actions;
    std::vector<InputBinding> Bindings;
    bool IsEnabled = false;

    /// By name or id; null if there is none.
    InputAction* Find(std::string_view nameOrId);
};

/// Named actions and their bindings, read from JSON. The actions of its enabled maps follow the touch screen.
class InputActionAsset : public Owner {
public:
    explicit InputActionAsset(std::string_view json);
    InputActionAsset(const InputActionAsset&) = delete;

    /// Throws if there is none.
    InputActionMap& FindMap(std::string_view name);
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    /// The first binding that fits the mask and its action, or nulls.
    std::pair<const InputBinding*, InputAction*> FindBinding(const InputBinding& mask);
    bool Contains(const InputAction& action) { return FindAction(action.Id()) == &action; }

    std::vector<InputAction*> Actions();
    std::vector<InputBinding> Bindings() const;
    const std::vector<ControlScheme>& ControlSchemes() const { return m_schemes; }

    void SetEnabled(bool isEnabled);

    /// If set, only bindings that fit it count.
    std::optional<InputBinding> BindingMask;
    /// If set, only controls of these devices count.
    std::optional<std::vector<std::string>> Devices;

private:
    void Follow(const TouchInput& input);
    void ForActionsOn(std::string_view control, const auto& visit);

    std::vector<InputActionMap> m_maps;
    std::vector<ControlScheme> m_schemes;
    TouchState m_touch;
    Vec2 m_touchStart{};
    double m_touchStartTime = 0;
};

} // namespace Engine
