/*
 * Sets the visibility of the log panel once, on creation, from a compile-time switch.
 */
#include "Scripts/ORM/Logging/AppleDebugger.h"

#include "Engine/UI/TextElement.h"

namespace Velmora::Games::Tidelorn::ORM {

ENGINE_BEHAVIOUR(AppleDebugger);

void AppleDebugger::Describe(Engine::Fields<AppleDebugger>& fields) {
    fields.Add("m_Wrapper", &AppleDebugger::m_Wrapper);
    fields.Add("m_logText", &AppleDebugger::m_logText);
}

void AppleDebugger::OnCreate() {
    // A scene may leave the panel unset, which is skipped.
    if (m_Wrapper) m_Wrapper->SetActive(IS_DEBUGGING_ENABLED);
}

} // namespace Velmora::Games::Tidelorn::ORM
