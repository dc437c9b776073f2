#pragma once

#include <filesystem>
#include <string_view>

#include "Support/FileHandle.h"

namespace Support {

/// The folder that holds everything a program keeps between runs. One process has it at a time.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<application>`, or the same under `~/.local/share`.
    static std::filesystem::path DefaultPath(std::string_view application);

    /// Creates the folder, readable by its owner only, if it is missing. Throws a StorageError if it cannot be
    /// written or another process has it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
    FileHandle m_lock;
};

} // namespace Support
