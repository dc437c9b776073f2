/*
 * Takes a data folder for one process by locking files in it, and notices when the folder or those
 * files are no longer at their paths. The constructor opens the folder, then locks `lock` and the
 * stores, and opens the kept files that exist. FindChange and IsInPlace ask the open handles where
 * their files are now. Retake replaces just the handles that have lost their place, so it can be
 * called again after a failure.
 */
#include "Support/DataFolder.h"

#include <array>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Support/Files.h"
#include "Support/StorageError.h"

namespace Support {
namespace {

namespace fs = std::filesystem;
using Whereabouts = FileHandle::Whereabouts;

fs::path CreatePrivately(const fs::path& path) {
    std::error_code error;
    // The result is true only if a folder was created, so one that was there already keeps its
    // permissions. A failed creation skips this step and its error reaches the throw below.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) throw StorageError(fmt::format("Cannot create the data folder {}: {}.", path.string(), error.message()));
    return fs::absolute(path);
}

std::string Describe(Whereabouts whereabouts) {
    return whereabouts == Whereabouts::Deleted ? "has been deleted" : "has been moved away or replaced";
}

std::string ReadWhole(const FileHandle& handle) {
    std::string contents;
    std::array<std::byte, 4096> block{};
    // The length so far is the next offset, so a short read does no harm and a count of zero ends
    // the loop. A file of 5000 bytes may come as 4096, then 904, then 0.
    while (const std::size_t count = handle.ReadAt(contents.size(), block)) {
        contents.append(reinterpret_cast<const char*>(block.data()), count);
    }
    return contents;
}

std::unique_ptr<FileHandle> OpenIfThere(const fs::path& file) {
    try {
        return std::make_unique<FileHandle>(file, O_RDONLY);
    } catch (const StorageError&) {
        // Callers read null as a kept file that does not exist yet.
        return nullptr;
    }
}

} // namespace

fs::path DataFolder::DefaultPath(std::string_view application) {
    // The base directory rules ignore a relative path, which would follow the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / application;
    }
    // An empty HOME counts as unset, since it would give a path relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
    throw StorageError(
        "There is no place for the data folder: HOME is not set, and XDG_DATA_HOME is not an absolute path.");
}

DataFolder::DataFolder(const fs::path& path, std::initializer_list<std::string_view> stores,
                       std::initializer_list<std::string_view> kept)
    : m_path(CreatePrivately(path)), m_folder(std::make_unique<FileHandle>(m_path, O_RDONLY | O_DIRECTORY)) {
    m_lock = Take("lock");
    for (const std::string_view store : stores) m_stores.push_back({std::string(store), Take(store)});
    for (const std::string_view name : kept) m_kept.push_back({std::string(name), OpenIfThere(m_path / name)});
}

std::optional<std::string> DataFolder::FindChange() {
    // Once the folder itself is gone, its files are not reported one by one.
    if (!IsHere(m_folder)) {
        const Whereabouts whereabouts = m_folder ? m_folder->Locate() : Whereabouts::Deleted;
        return fmt::format("The data folder {} {}.", m_path.string(), Describe(whereabouts));
    }
    std::vector<std::string> found;
    const auto note = [&](std::string_view name, const std::unique_ptr<FileHandle>& handle) {
        if (!IsHere(handle)) {
            found.push_back(fmt::format("{} {}", name, Describe(handle ? handle->Locate() : Whereabouts::Deleted)));
        }
    };
    note("lock", m_lock);
    for (const Held& store : m_stores) note(store.Name, store.Handle);
    for (Held& kept : m_kept) {
        // A kept file may be written long after the start, so each call tries again to open a
        // missing one. Until that succeeds its absence is not a change; from then on it is watched
        // like the rest.
        if (!kept.Handle) kept.Handle = OpenIfThere(m_path / kept.Name);
        if (kept.Handle) note(kept.Name, kept.Handle);
    }
    if (found.empty()) return std::nullopt;
    return fmt::format("In the data folder {}, {}.", m_path.string(), fmt::join(found, ", "));
}

bool DataFolder::IsInPlace(std::string_view store) const {
    if (!IsHere(m_folder)) return false;
    for (const Held& held : m_stores) {
        if (held.Name == store) return IsHere(held.Handle);
    }
    return false;
}

void DataFolder::Retake(const std::function<void()>& writeStores) {
    CreatePrivately(m_path);
    if (!IsHere(m_folder)) m_folder = std::make_unique<FileHandle>(m_path, O_RDONLY | O_DIRECTORY);
    // Let go first: a second lock on the same file would be refused as someone else's.
    if (!IsHere(m_lock)) {
        m_lock.reset();
        m_lock = Take("lock");
    }
    // This runs with the lock held and before the stores are taken again, because Take would
    // create a missing store empty.
    writeStores();
    for (Held& kept : m_kept) {
        // A null handle means the file was never opened, so there is nothing to write back.
        if (!kept.Handle || IsHere(kept.Handle)) continue;
        const fs::path file = m_path / kept.Name;
        // One that someone has put in its place is theirs.
        if (std::error_code unknown; !fs::exists(file, unknown)) Files::Write(file, ReadWhole(*kept.Handle));
        // The old handle is given up only now, because it may be the last access to the contents;
        // if the write throws, a later call can still read them.
        kept.Handle = std::make_unique<FileHandle>(file, O_RDONLY);
    }
    for (Held& store : m_stores) {
        if (IsHere(store.Handle)) continue;
        // If Take then throws, the handle stays null, which IsHere reports as gone, so the next
        // Retake tries this store again.
        store.Handle.reset();
        store.Handle = Take(store.Name);
    }
}

bool DataFolder::IsHere(const std::unique_ptr<FileHandle>& handle) {
    return handle && handle->Locate() == Whereabouts::AtItsPath;
}

std::unique_ptr<FileHandle> DataFolder::Take(std::string_view name) const {
    auto handle = std::make_unique<FileHandle>(m_path / name, O_RDWR | O_CREAT);
    if (!handle->TryLock()) {
        throw StorageError(
            fmt::format("The data folder {} is in use by another process. Close that one first.", m_path.string()));
    }
    return handle;
}

} // namespace Support
