/*
 * Counts allocations by replacing the global operator new. A counter object remembers the thread's
 * count when it is made and reports the growth when it goes, so its scope decides what is
 * measured.
 */
#include "Tools/Bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t s_allocations = 0;

} // namespace

// The sanitizers bring allocators of their own, and nobody measures under them.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_countAtStart(s_allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(s_allocations - m_countAtStart);
    // The library divides by the iterations: 3000 allocations in 1000 iterations show as 3.
    m_state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}
