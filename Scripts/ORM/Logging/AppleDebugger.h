#pragma once

#include <string_view>

#include "Plugins/Zorl/Super/SuperBehaviour.h"

namespace Engine {
class TextElement;
}

namespace Velmora::Games::Tidelorn::ORM {

/// An on-screen log for devices without a console. It is switched off: it hides its panel and ignores every line.
class AppleDebugger final : public Zorl::Super::SuperBehaviour {
public:
    static constexpr bool IS_DEBUGGING_ENABLED = false;

    static void Describe(Engine::Fields<AppleDebugger>& fields);

    static void AddLog(std::string_view) {}
    static void AddSuccess(std::string_view) {}
    static void AddWarning(std::string_view) {}
    static void AddError(std::string_view) {}
    static void AddException(const std::exception&) {}
    static void ClearLog() {}

private:
    void OnCreate() override;

    Engine::Ref<Engine::Object> m_Wrapper;
    Engine::Ref<Engine::TextElement> m_logText;
};

} // namespace Velmora::Games::Tidelorn::ORM
