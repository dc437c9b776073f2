#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>

#include "Engine/Host/Window.h"
#include "Engine/Time/DateTime.h"
#include "Tools/Play/Words.h"

namespace Play {

/// How a run is set up: by the `@` lines at the top of its script, and over those by the command line.
struct Options {
    static constexpr std::string_view USAGE =
        "Usage: tidelorn-play --data-dir DIR [--now 2026-06-01T12:00:00Z] [--seed N] [--size WxH] [--tablet]\n"
        "                     [--save FILE] [--strict] [--developer] [SCRIPT]\n"
        "Docs/Harness.md lists the commands.\n";

    /// Throws for anything that it does not understand.
    static Options Parse(std::span<char*> arguments);

    std::filesystem::path DataFolder;
    std::filesystem::path Script;
    Engine::DateTime Now = Engine::DateTime::FromCivil(2026, 6, 1, 12);
    std::uint64_t Seed = 1;
    Engine::WindowOptions Window{.Title = "Tidelorn", .IsOffscreen = true};
    /// Saved keys to sections.
    std::optional<Json> Save;
    std::map<std::string, std::string> Settings;
    /// Names in the data folder to contents.
    std::map<std::string, std::string> Files;
    /// A logged error that no command has taken fails the run.
    bool IsStrict = false;
    bool IsDeveloper = false;

private:
    void ReadScriptHead();
    void Apply(std::string_view name, std::string_view value, const std::filesystem::path& folder);
};

} // namespace Play
