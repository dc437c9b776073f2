#pragma once

#include <cstddef>

namespace Engine {

/// What the machine and this process are using. Any thread may ask.
class ProcessMeter {
public:
    static int ProcessorCount();
    /// The processor time that all processes together have used since the machine started.
    static double BusySeconds();
    static size_t ResidentBytes();
    static size_t HeapBytes();

    /// Lets the calling thread give way to the others.
    static void LowerThreadPriority();
};

} // namespace Engine
