/*
 * Binds the map and the actions of the touch input asset to references once, at construction, so
 * that callers reach them through typed accessors instead of by name. Default() hands out a small
 * view that holds only a reference to the wrapper and reads the wrapper's private members, which
 * C++ allows a nested class to do. Objects that want callbacks implement IDefaultActions and
 * register through that view.
 */
#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Input/InputActionAsset.h"

namespace Velmora::Games::Tidelorn::Game {

/// Typed access to the input actions of the asset "TouchAction".
class InputTouchAction final : public Engine::InputActionAsset {
public:
    /// Hears each action start, perform and cancel.
    class IDefaultActions {
    public:
        virtual ~IDefaultActions() = default;
        virtual void OnTap(const Engine::InputAction& context) = 0;
        virtual void OnPosition(const Engine::InputAction& context) = 0;
        virtual void OnDrag(const Engine::InputAction& context) = 0;
        virtual void OnPress(const Engine::InputAction& context) = 0;
    };

    /// The map "Default".
    class DefaultActions {
    public:
        explicit DefaultActions(InputTouchAction& wrapper) : m_Wrapper(wrapper) {}

        Engine::InputAction& Tap() const { return m_Wrapper.m_Default_Tap; }
        Engine::InputAction& Position() const { return m_Wrapper.m_Default_Position; }
        Engine::InputAction& Drag() const { return m_Wrapper.m_Default_Drag; }
        Engine::InputAction& Press() const { return m_Wrapper.m_Default_Press; }

        Engine::InputActionMap& Get() const { return m_Wrapper.m_Default; }
        operator Engine::InputActionMap&() const { return Get(); }
        // Sets the flag of this one map, whereas InputTouchAction::Enable goes through SetEnabled
        // of the asset.
        void Enable() const { Get().IsEnabled = true; }
        void Disable() const { Get().IsEnabled = false; }
        bool IsEnabled() const { return Get().IsEnabled; }

        /// A receiver must be an `Engine::Owner`. It is added once at most.
        void AddCallbacks(IDefaultActions* receiver) const;
        void RemoveCallbacks(IDefaultActions* receiver) const;
        /// Makes it the only one.
        void SetCallbacks(IDefaultActions* receiver) const;

    private:
        void Connect(IDefaultActions& receiver, bool isOn) const;

        // A view must not outlive its wrapper, because its accessors go through this reference.
        InputTouchAction& m_Wrapper;
    };

    InputTouchAction();

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    DefaultActions Default() { return DefaultActions(*this); }
    const Engine::ControlScheme& TouchScheme() const;

private:
    // Members are initialised in the order of declaration and after the base class, so FindMap can
    // rely on a base that is already constructed.
    Engine::InputActionMap& m_Default = FindMap("Default");
    std::vector<Engine::Ref<IDefaultActions>> m_DefaultActionsCallbackInterfaces;
    // The result is dereferenced at once, so an action that is renamed in the asset must be
    // renamed here too.
    Engine::InputAction& m_Default_Tap = *FindAction("Tap", true);
    Engine::InputAction& m_Default_Position = *FindAction("Position", true);
    Engine::InputAction& m_Default_Drag = *FindAction("Drag", true);
    Engine::InputAction& m_Default_Press = *FindAction("Press", true);
};

} // namespace Velmora::Games::Tidelorn::Game
