#pragma once

#include <filesystem>
#include <initializer_list>
#include <list>
#include <string_view>

#include "Support/FileHandle.h"

namespace Support {

/// The folder that holds everything a program keeps between runs. One process has it at a time.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<application>`, or the same under `~/.local/share` if that is unset or not an absolute path.
    static std::filesystem::path DefaultPath(std::string_view application);

    /// Creates the folder, readable by its owner only, if it is missing, and takes it for this process together with
    /// the stores that it will open there, which are created empty if they are missing. Throws a StorageError if it
    /// cannot be written or another process has it.
    DataFolder(const std::filesystem::path& path, std::initializer_list<std::string_view> stores);

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
    FileHandle m_lock;
    // The file `lock` may be deleted under a running process, and a newcomer would then lock a new one. A store in
    // use is never deleted, so the lock on it still turns the newcomer away.
    std::list<FileHandle> m_stores;
};

} // namespace Support
