#pragma once

#include <array>
#include <string>

namespace Engine {

/// The calls under way at one moment. Taking it is cheap; names are looked up only for the text.
class CallStack {
public:
    static CallStack Capture();

    /// One line "  at Function" for each call that has a name, innermost first.
    std::string ToString() const;

private:
    std::array<void*, 24> m_frames{};
    int m_count = 0;
};

} // namespace Engine
