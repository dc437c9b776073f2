#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Async/SerialWorker.h"

namespace Platform {

/// Where a stand-in records what the real service would have been told: a file of bounded size with one dated JSON
/// object a line, written off the main thread.
class Journal {
public:
    using Details = std::vector<std::pair<std::string, std::string>>;

    Journal(std::filesystem::path file, Engine::SerialWorker& disk) : m_file(std::move(file)), m_disk(disk) {}

    void Record(const std::string& event, const Details& details = {});

private:
    std::filesystem::path m_file;
    Engine::SerialWorker& m_disk;
};

} // namespace Platform
