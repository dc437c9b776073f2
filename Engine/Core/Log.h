#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Event.h"
#include "Engine/Data/EnumTable.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
ENGINE_ENUM(LogType, Error, Assert, Warning, Log, Exception);

constexpr bool IsError(LogType type) { return type != LogType::Warning && type != LogType::Log; }

/// The log. Any thread may write to it; an error is recorded with its call stack.
class Log {
public:
    /// Message, stack trace and type of each entry, on the main thread.
    static Event<const std::string&, const std::string&, LogType> OnMessage;

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception_ptr& thrown = std::current_exception());

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    static void Write(LogType type, std::string_view message);

    /// Appends every entry from now on to a file, readable by its owner only, whose older half is dropped whenever it
    /// outgrows `maxBytes`.
    static void WriteToFile(const std::filesystem::path& file, size_t maxBytes = 512 * 1024);
    /// Whether errors also go to standard error, as they do at first.
    static void SetEchoErrors(bool echo);
};

} // namespace Engine
