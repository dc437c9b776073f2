/*
 * Collects log messages while enabled and turns the recent errors into a report. Messages are
 * appended as they arrive, so the oldest is at the front, and both collecting and reporting first
 * drop what has expired. The list is static, so it outlives the component and can be read without
 * one.
 */
#include "Scripts/ORM/Logging/LogCollector.h"

#include <ranges>

#include "Engine/Text/Utf8.h"
#include "Engine/Time/Clock.h"

namespace Velmora::Games::Tidelorn::ORM {
namespace {

constexpr std::chrono::minutes REPORTED_AGE{5};
constexpr std::size_t MAX_STACK_TRACE_LENGTH = 500;

} // namespace

ENGINE_BEHAVIOUR(LogCollector);

void LogCollector::Describe(Engine::Fields<LogCollector>& fields) {
    fields.Add("m_LogLevel", &LogCollector::m_LogLevel);
}

void LogCollector::OnEnable() { Engine::Log::OnMessage.Subscribe({this, &LogCollector::OnLogMessageReceived}); }
// Must name the same object and method as the subscription in OnEnable.
void LogCollector::OnDisable() { Engine::Log::OnMessage.Unsubscribe({this, &LogCollector::OnLogMessageReceived}); }

void LogCollector::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                        Engine::LogType type) {
    if (type < m_LogLevel) return;
    DropOldLogs();
    m_logs.push_back({type, condition, stackTrace, Engine::Clock::UtcNow()});
}

void LogCollector::DropOldLogs() {
    // Entries are in order of time, so dropping can stop at the first one that is recent enough.
    const Engine::DateTime oldest = Engine::Clock::UtcNow() - REPORTED_AGE;
    while (!m_logs.empty() && m_logs.front().Time < oldest) m_logs.pop_front();
}

std::string LogCollector::GetLastErrors(int maxLength) {
    DropOldLogs();
    // A negative length would turn into a huge unsigned limit, so it becomes 0.
    const auto limit = static_cast<std::size_t>(std::max(maxLength, 0));
    std::string text;
    // Stops once the text passes the limit; the overshoot is cut off below.
    for (auto log = m_logs.rbegin(); log != m_logs.rend() && Engine::Utf8::Length(text) <= limit; ++log) {
        if (!log->IsError()) continue;
        const std::string_view trace = Engine::Utf8::Truncate(log->StackTrace, MAX_STACK_TRACE_LENGTH);
        // The trace is shorter than the stored one only if it was cut, and then gets the dots.
        text += fmt::format("**{}**\n{}{}\n", log->Message, trace, trace.size() < log->StackTrace.size() ? "..." : "");
    }
    const std::string_view report = Engine::Utf8::Truncate(text, limit);
    return report.empty() ? "No errors found" : std::string(report);
}

} // namespace Velmora::Games::Tidelorn::ORM
