#pragma once

#include "Scripts/ORM/Framework.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Velmora::Games::Tidelorn::Core {

/// Asks once a minute whether the backend can be reached, and shows a notice while it cannot.
class NetworkReporter final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<NetworkReporter>& fields);

    /// True until a probe has said otherwise.
    static bool IsConnected() { return m_isConnected; }
    /// A probe has ended.
    static bool IsInitialised() { return m_isInitialised; }
    /// Whether the address answers now, with any status.
    static Engine::Task<bool> Answers(std::string url);

private:
    void OnCreate() override { KeepProbing(); }

    Engine::Task<> KeepProbing();

    static inline bool m_isConnected = true;
    static inline bool m_isInitialised = false;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_noNetworkCanvasGroup;
};

} // namespace Velmora::Games::Tidelorn::Core
