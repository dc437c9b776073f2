#pragma once

#include <vector>

#include "Engine/Scene/Binding.h"
#include "Scripts/ORM/Wrappers/Signals/SignalBase.h"

namespace Velmora::Games::Tidelorn::ORM {

/// A control's signal. After its observers it calls the bindings that the scene gives it as a field
/// (`OnClick="@Panel:Close"`), but only if it has an observer at all.
template <class T = void>
class UISignal : public SignalBase<UISignal<T>, T> {
public:
    void Invoke() const
        requires std::is_void_v<T>
    {
        Deliver();
    }

    template <std::convertible_to<T> Args = T>
    void Invoke(const Sender& sender, const Args& args) const {
        Deliver<Sender, T>(sender, args);
    }

private:
    friend struct Engine::Codec<UISignal>;

    template <class... Args>
    void Deliver(const Args&... args) const {
        if (!this->HasObservers()) return;
        this->CallObservers(args...);
        if (m_editorEvent.empty()) return;

        std::any last;
        ((last = args), ...);
        SignalHelper::Isolate(
            [&] {
                for (const Engine::Binding& binding : m_editorEvent) binding.Invoke(last);
            },
            "EditorEvent");
    }

    std::vector<Engine::Binding> m_editorEvent;
};

} // namespace Velmora::Games::Tidelorn::ORM

template <class T>
struct Engine::Codec<Velmora::Games::Tidelorn::ORM::UISignal<T>> {
    using Signal = Velmora::Games::Tidelorn::ORM::UISignal<T>;
    static void Read(Signal& signal, const Node& node, const ReadContext& context) {
        ReadValue(signal.m_editorEvent, node, context);
    }
    static void Write(const Signal& signal, JsonWriter& writer) { WriteValue(signal.m_editorEvent, writer); }
};
