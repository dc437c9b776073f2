#include "Scripts/ORM/Logging/AppleDebugger.h"

namespace Velmora::Games::Tidelorn::ORM {

ENGINE_BEHAVIOUR(AppleDebugger);

void AppleDebugger::Describe(Engine::Fields<AppleDebugger>& fields) {
    fields.Add("m_Wrapper", &AppleDebugger::m_Wrapper);
}

void AppleDebugger::OnCreate() {
    if (m_Wrapper) m_Wrapper->SetActive(IS_DEBUGGING_ENABLED);
}

} // namespace Velmora::Games::Tidelorn::ORM
