#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A value over time that passes smoothly through its keys, never overshoots them, and is level beyond them.
/// Written as "time value" pairs: "0 0, 0.2 1, 1 0". Without keys it is 0.
class Curve {
public:
    /// Throws unless the times rise.
    static Curve FromText(std::string_view text);
    std::string ToText() const;

    float Evaluate(float time) const;
    /// The time of the last key.
    float End() const { return m_keys.empty() ? 0.0f : m_keys.back().Time; }

private:
    struct Key {
        float Time;
        float Value;
        float Slope = 0.0f;
    };

    void FitSlopes();

    std::vector<Key> m_keys;
};

} // namespace Engine
