/*
 * Reads processor and memory figures afresh at each call, from Linux's /proc and the C library.
 */
#include "Engine/Host/ProcessMeter.h"

#include <fstream>
#include <string>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Engine {

int ProcessMeter::ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

double ProcessMeter::BusySeconds() {
    std::string label;
    double user = 0, niced = 0, system = 0;
    std::ifstream("/proc/stat") >> label >> user >> niced >> system;
    // /proc/stat counts clock ticks: at 100 a second, 250 ticks are 2.5 seconds. An unreadable
    // file gives 0.
    return (user + niced + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

size_t ProcessMeter::ResidentBytes() {
    size_t mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize();
}

size_t ProcessMeter::HeapBytes() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are counted apart from the rest.
    return heap.uordblks + heap.hblkhd;
}

void ProcessMeter::LowerThreadPriority() { setpriority(PRIO_PROCESS, gettid(), 5); }

} // namespace Engine
