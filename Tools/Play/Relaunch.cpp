/*
 * Starts the program anew in the same process and hands its state over as a JSON array in an
 * environment variable. Inherited reads the array by position, so both methods must keep the same
 * order.
 */
#include "Tools/Play/Relaunch.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace Play {

constexpr const char* VARIABLE = "TIDELORN_PLAY_RELAUNCH";

std::optional<Relaunch> Relaunch::Inherited() {
    const char* text = std::getenv(VARIABLE);
    if (!text) return std::nullopt;
    const Json handed = Json::parse(text);
    return Relaunch{handed.at(0), Engine::DateTime(handed.at(1).get<std::int64_t>()),
                    Engine::TimeSpan(handed.at(2).get<std::int64_t>()), handed.at(3), handed.at(4)};
}

void Relaunch::Execute(char** arguments) const {
    setenv(VARIABLE, Json::array({LinesDone, Now.Ticks(), SinceBoot.count(), Boot, Remembered}).dump().c_str(), 1);
    // Marks the descriptors for execv to close instead of closing them now, so they stay open if
    // it fails.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), arguments);
    throw std::system_error(errno, std::generic_category(), "cannot start again");
}

} // namespace Play
