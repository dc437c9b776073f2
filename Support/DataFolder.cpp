#include "Support/DataFolder.h"

#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>

#include "Support/StorageError.h"

namespace Support {
namespace {

namespace fs = std::filesystem;

fs::path CreatePrivately(const fs::path& path) {
    std::error_code error;
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) throw StorageError(fmt::format("Cannot create the data folder {}: {}.", path.string(), error.message()));
    return fs::absolute(path);
}

} // namespace

fs::path DataFolder::DefaultPath(std::string_view application) {
    // The base directory rules ignore a relative path, which would follow the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / application;
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
    throw StorageError(
        "There is no place for the data folder: HOME is not set, and XDG_DATA_HOME is not an absolute path.");
}

DataFolder::DataFolder(const fs::path& path, std::initializer_list<std::string_view> stores)
    : m_path(CreatePrivately(path)), m_lock(m_path / "lock", O_RDWR | O_CREAT) {
    bool isFree = m_lock.TryLock();
    for (const auto* store = stores.begin(); isFree && store != stores.end(); ++store) {
        isFree = m_stores.emplace_back(m_path / *store, O_RDWR | O_CREAT).TryLock();
    }
    if (!isFree) {
        throw StorageError(
            fmt::format("The data folder {} is in use by another process. Close that one first.", m_path.string()));
    }
}

} // namespace Support
