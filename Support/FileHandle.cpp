/*
 * Wraps a POSIX descriptor together with the path it was opened by, and closes it on destruction.
 * `Fail` turns errno into an exception that names the path, whereas `ReadAt` reports a failure as
 * zero bytes.
 */
#include "Support/FileHandle.h"

#include <array>
#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Support/StorageError.h"

namespace Support {

FileHandle::FileHandle(std::filesystem::path file, int flags)
    : m_file(std::move(file)), m_descriptor(open(m_file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (m_descriptor < 0) Fail();
}

FileHandle::~FileHandle() { close(m_descriptor); }

std::string FileHandle::ReadAll() {
    std::string contents;
    std::array<char, 16384> block;
    // Zero ends the loop at the end of the file. -1 counts as true and enters it, where an
    // interrupted read is tried again.
    while (const ssize_t count = read(m_descriptor, block.data(), block.size())) {
        if (count > 0) {
            contents.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail();
        }
    }
    return contents;
}

// pread leaves the file position alone, so concurrent callers do not disturb one another.
std::size_t FileHandle::ReadAt(std::size_t offset, std::span<std::byte> bytes) const noexcept {
    return std::max<ssize_t>(pread(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)), 0);
}

void FileHandle::Write(std::string_view bytes) {
    // write may take fewer bytes than it was given, so the rest goes round again.
    while (!bytes.empty()) {
        const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void FileHandle::Sync() {
    if (fsync(m_descriptor) != 0) Fail();
}

void FileHandle::MoveTo(std::filesystem::path destination) {
    if (std::rename(m_file.c_str(), destination.c_str()) != 0) Fail();
    m_file = std::move(destination);
}

FileHandle::Whereabouts FileHandle::Locate() const {
    struct stat opened{};
    if (fstat(m_descriptor, &opened) != 0) Fail();
    // No name links to the open file any more, whatever stands at its path now.
    if (opened.st_nlink == 0) return Whereabouts::Deleted;
    struct stat named{};
    // The same device and inode mean the same file, so a replacement under the old name counts as
    // Elsewhere.
    const bool isHere =
        stat(m_file.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    return isHere ? Whereabouts::AtItsPath : Whereabouts::Elsewhere;
}

bool FileHandle::TryLock() {
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail();
    return false;
}

void FileHandle::Fail() const {
    const std::string reason = std::generic_category().message(errno);
    throw StorageError(fmt::format("Cannot use {}: {}.", m_file.string(), reason));
}

} // namespace Support
