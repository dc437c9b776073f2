#pragma once

#include <exception>
#include <string_view>

namespace Velmora::Games::Tidelorn::ORM {

/// Keeps one observer's failure from the others and from whoever fired the signal.
class SignalHelper {
public:
    template <class Call>
    static void Isolate(Call&& call, std::string_view prefix = "Event") {
        try {
            call();
        } catch (...) {
            LogError(std::current_exception(), prefix);
        }
    }

    /// One error entry with the failure's own stack; the log adds that of the signal's caller.
    static void LogError(const std::exception_ptr& ex, std::string_view prefix);
};

} // namespace Velmora::Games::Tidelorn::ORM
