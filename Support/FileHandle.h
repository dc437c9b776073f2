#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Support {

/// An open file, for what the standard streams cannot do: permissions, locks and syncing. Failures are StorageErrors.
class FileHandle {
public:
    /// What has become of the file since it was opened, as its path tells.
    enum class Whereabouts { AtItsPath, Deleted, Elsewhere };

    /// `flags` are those of open(2). A file that is created is readable by its owner only.
    FileHandle(std::filesystem::path file, int flags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    std::string ReadAll();
    /// From any thread. Gives how many bytes it got, which are fewer at the end of the file or on a failure.
    std::size_t ReadAt(std::size_t offset, std::span<std::byte> bytes) const noexcept;
    void Write(std::string_view bytes);
    void Sync();
    void MoveTo(std::filesystem::path destination);

    /// Elsewhere if it has been moved away, or another file has taken its path.
    Whereabouts Locate() const;

    /// Takes the file's lock until this handle is closed or the process dies. False if someone else holds it.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path m_file;
    int m_descriptor;
};

} // namespace Support
