/*
 * Stores return addresses with `backtrace` and turns them into names through `dladdr`, leaving out
 * those without a symbol.
 */
#include "Engine/Core/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "Engine/Core/TypeName.h"

namespace Engine {

CallStack CallStack::Capture() {
    CallStack stack;
    stack.m_count = backtrace(stack.m_frames.data(), static_cast<int>(stack.m_frames.size()));
    return stack;
}

std::string CallStack::ToString() const {
    std::string text;
    // Starts at 1, because frame 0 lies in `Capture` itself.
    for (int i = 1; i < m_count; ++i) {
        Dl_info symbol{};
        if (!dladdr(m_frames[i], &symbol) || !symbol.dli_sname) continue;
        if (!text.empty()) text += '\n';
        text += "  at " + Demangle(symbol.dli_sname);
    }
    return text;
}

} // namespace Engine
