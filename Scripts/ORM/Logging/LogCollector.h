#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Time/DateTime.h"
#include "Plugins/Zorl/Super/SuperBehaviour.h"

namespace Velmora::Games::Tidelorn::ORM {

/// The colour in which an overlay shows a message of this type.
constexpr std::string_view GetColor(Engine::LogType type) {
    if (type == Engine::LogType::Warning) return "#FFFF00";
    const bool isError =
        type == Engine::LogType::Error || type == Engine::LogType::Assert || type == Engine::LogType::Exception;
    return isError ? "#FF0000" : "#FFFFFF";
}

/// Keeps the last five minutes of the log while it is enabled, for the player's feedback report.
class LogCollector final : public Zorl::Super::SuperBehaviour {
public:
    struct Log {
        Engine::LogType Type;
        std::string Message;
        std::string StackTrace;
        Engine::DateTime Time;

        bool IsError() const { return Engine::IsError(Type); }
        std::string_view Color() const { return GetColor(Type); }
    };

    static void Describe(Engine::Fields<LogCollector>& fields);

    /// The recent errors, newest first, in at most that many characters.
    static std::string GetLastErrors(int maxLength);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    static void DropOldLogs();

    static inline std::deque<Log> m_logs;
    /// Types with a lower number are not collected, so `Error` collects everything.
    Engine::LogType m_LogLevel = Engine::LogType::Log;
};

} // namespace Velmora::Games::Tidelorn::ORM
