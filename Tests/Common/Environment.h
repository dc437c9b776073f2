#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Tests {

/// While it lives, the environment variables have the values given, and those given null are unset. Then each has
/// again what it had before.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
        for (const auto& [name, value] : variables) {
            const char* before = std::getenv(name);
            m_before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            Set(name, value);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : std::views::reverse(m_before)) {
            Set(name.c_str(), value ? value->c_str() : nullptr);
        }
    }

private:
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_before;
};

} // namespace Tests
