/*
 * Turns an exception into one log entry: its message, then its stack with source positions made
 * into links. Isolate calls LogError from its catch block, and LogError passes each stack line
 * through LinkSource, which leaves out the link where it finds no file and line number.
 */
#include "Scripts/ORM/Wrappers/Signals/SignalHelper.h"

#include <algorithm>
#include <string>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace Velmora::Games::Tidelorn::ORM {
namespace {

std::string WithSlashes(std::string text) {
    std::ranges::replace(text, '\\', '/');
    return text;
}

/// "  at Call in file:12" becomes "Call (at <a link to file:12>)".
std::string LinkSource(std::string_view stackLine) {
    if (!stackLine.starts_with("  at ")) return std::string(stackLine);
    std::string line = WithSlashes(std::string(Engine::Trimmed(stackLine.substr(5))));

    const std::string dataPath = WithSlashes(Engine::Assets::Root());
    for (size_t at = 0; (at = line.find(dataPath, at)) != std::string::npos; ++at) {
        line.replace(at, dataPath.size(), "Assets");
    }

    // In "Load in a/b.cpp:12" the file is what lies between " in " and the last colon, a/b.cpp,
    // and the number is 12. The last colon counts because a path may hold others, as after a drive
    // letter.
    const size_t in = line.find(" in ");
    const size_t colon = line.rfind(':');
    if (in == std::string::npos || colon == std::string::npos || colon <= in + 4) return line;
    const std::string number = line.substr(colon + 1);
    if (!Engine::ParseNumber<unsigned>(number)) return line;
    return fmt::format(R"({0} (at <a href="{1}" line="{2}">{1}:{2}</a>))", line.substr(0, in),
                       line.substr(in + 4, colon - in - 4), number);
}

} // namespace

void SignalHelper::LogError(const std::exception_ptr& ex, std::string_view prefix) {
    if (!ex) return Engine::Log::Error("[{}] Unexpected Error - Exception is null", prefix);
    try {
        const Engine::Failure failure(ex);
        std::string stack;
        for (const std::string_view line : Engine::Split(failure.StackTrace, '\n')) stack += '\n' + LinkSource(line);
        Engine::Log::Error("[{}] {}{}\n\nSignal Stacktrace:", prefix, failure.Message, stack);
    } catch (...) {
        // An exception that left this method would pass through Isolate to whoever fired the
        // signal, and the remaining observers would not run.
        Engine::Log::Error("[{}] Unexpected exception while logging exception", prefix);
        Engine::Log::Exception();
    }
}

} // namespace Velmora::Games::Tidelorn::ORM
