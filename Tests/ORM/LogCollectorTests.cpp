/*
 * Checks that the log collector lists recent messages of the set level or above, newest first, and
 * shortens long traces and the list as a whole.
 */
#include "Scripts/ORM/Logging/LogCollector.h"

#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::ORM {
namespace {

using namespace std::chrono_literals;
using Engine::LogType;
using LogReport = EngineTest;

TEST_F(LogReport, ListsRecentErrorsNewestFirstAndCutsBetweenCharacters) {
    const auto log = [](const std::string& message, const std::string& trace, LogType type) {
        Engine::Log::OnMessage.Invoke(message, trace, type);
    };
    Build(R"(<Object name="Log"><LogCollector m_LogLevel="Assert"/></Object>)");
    log("old", "", LogType::Exception);
    // The old exception passes the level, so age alone keeps it out.
    Engine::Clock::Skip(301s);
    log("below the level", "", LogType::Error);
    log("no error", "", LogType::Warning);
    EXPECT_EQ(LogCollector::GetLastErrors(3), "No errors found");

    log("first", std::string(501, 'x'), LogType::Assert);
    log("été", "here", LogType::Exception);
    EXPECT_EQ(LogCollector::GetLastErrors(1000), "**été**\nhere\n**first**\n" + std::string(500, 'x') + "...\n");
    // The limit counts characters: é takes two bytes in UTF-8 but counts as one.
    EXPECT_EQ(LogCollector::GetLastErrors(3), "**é");
    TakeErrors();
}

} // namespace
} // namespace Velmora::Games::Tidelorn::ORM
