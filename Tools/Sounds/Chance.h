#pragma once

#include <cstddef>
#include <random>

namespace Sounds {

/// Random numbers that are the same with every standard library, so that every build sounds alike.
class Chance {
public:
    explicit Chance(unsigned seed) : m_engine(seed) {}

    float Between(float low, float high) { return low + (high - low) * static_cast<float>(m_engine() >> 8) / 0x1p24f; }
    std::size_t Below(std::size_t count) { return m_engine() % count; }
    unsigned Seed() { return static_cast<unsigned>(m_engine()); }

private:
    std::mt19937 m_engine;
};

} // namespace Sounds
