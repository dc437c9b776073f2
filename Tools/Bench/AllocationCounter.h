#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

/// Reports, when it goes, how often this thread allocated in each iteration of a benchmark.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    size_t m_countAtStart;
};
