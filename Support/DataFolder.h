#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Support/FileHandle.h"

namespace Support {

/// The folder that holds everything a program keeps between runs. One process has it at a time.
///
/// The folder may be deleted, moved away or replaced while the process runs, by a cleaner, a sync tool or a mistaken
/// command. The files that it holds open say so, and the process can then take the folder again where it was.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<application>`, or the same under `~/.local/share` if that is unset or not an absolute path.
    static std::filesystem::path DefaultPath(std::string_view application);

    /// Creates the folder, readable by its owner only, if it is missing, and takes it for this process together with
    /// the stores that it will open there, which are created empty if they are missing. The kept files are small ones
    /// that are written once, such as secrets: they are held open once they exist, so that what they hold can be
    /// written back. Throws a StorageError if it cannot be written or another process has it.
    DataFolder(const std::filesystem::path& path, std::initializer_list<std::string_view> stores,
               std::initializer_list<std::string_view> kept = {});

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    /// What has become of the folder, or of its lock, stores and kept files, since they were taken: nothing if each is
    /// still where it was.
    std::optional<std::string> FindChange();

    /// Whether the folder and this store in it are still where they were taken.
    bool IsInPlace(std::string_view store) const;

    /// Makes the folder again where it was, and takes again what is no longer there: the lock, the stores, which
    /// `writeStores` is to write back first, and the kept files, from what they held. Where they went is left as it
    /// is. Throws a StorageError if the folder cannot be written or another process has it now; a later call goes on
    /// from there.
    void Retake(const std::function<void()>& writeStores);

private:
    struct Held {
        std::string Name;
        std::unique_ptr<FileHandle> Handle;
    };

    static bool IsHere(const std::unique_ptr<FileHandle>& handle);
    /// Opens and locks the file, or throws if someone else has it.
    std::unique_ptr<FileHandle> Take(std::string_view name) const;

    std::filesystem::path m_path;
    std::unique_ptr<FileHandle> m_folder;
    std::unique_ptr<FileHandle> m_lock;
    // The file `lock` may be deleted under a running process, and a newcomer would then lock a new one. A store in
    // use is never deleted, so the lock on it still turns the newcomer away.
    std::vector<Held> m_stores;
    std::vector<Held> m_kept;
};

} // namespace Support
