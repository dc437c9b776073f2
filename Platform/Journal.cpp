/*
 * Turns an event into one line of JSON at the time of the call and leaves appending it to the disk
 * worker.
 */
#include "Platform/Journal.h"

#include <nlohmann/json.hpp>

#include "Engine/Time/Clock.h"
#include "Support/Files.h"

namespace Platform {
namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 256 << 10;

} // namespace

void Journal::Record(const std::string& event, const Details& details) {
    nlohmann::ordered_json entry = {{"time", Engine::Clock::UtcNow().ToIsoString()}, {"event", event}};
    // A detail named "time" or "event" would replace that field.
    for (const auto& [name, value] : details) entry[name] = value;
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    m_disk.Post([file = m_file, line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)] {
        Support::Files::AppendLine(file, line, MAX_FILE_BYTES);
    });
}

} // namespace Platform
