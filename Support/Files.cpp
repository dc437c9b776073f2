/*
 * Reads, replaces and trims small files in one go, on top of `FileHandle`, which raises the
 * errors. `AppendLine` uses the other two to drop old lines before it appends.
 */
#include "Support/Files.h"

#include <fcntl.h>

#include "Support/FileHandle.h"
#include "Support/StorageError.h"

namespace Support::Files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code error;
    // If existence cannot be told, opening the file is left to report why.
    if (!std::filesystem::exists(file, error) && !error) return std::nullopt;
    return FileHandle(file, O_RDONLY).ReadAll();
}

void Write(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path draft = file;
    draft += ".new";
    try {
        FileHandle handle(draft, O_WRONLY | O_CREAT | O_TRUNC);
        handle.Write(contents);
        handle.Sync();
        handle.MoveTo(file);
    } catch (const StorageError&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    FileHandle(std::filesystem::absolute(file).parent_path(), O_RDONLY).Sync();
}

void AppendLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t maxBytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + line.size() >= maxBytes) {
        const std::string old = Read(file).value_or("");
        // The cut falls on the first line end from the middle on, so that whole lines remain: of
        // 100 bytes with a newline at 57, those from 58 on are kept.
        const std::size_t cut = old.find('\n', old.size() / 2);
        Write(file, cut == std::string::npos ? "" : old.substr(cut + 1));
    }
    FileHandle(file, O_WRONLY | O_CREAT | O_APPEND).Write(std::string(line) + '\n');
}

} // namespace Support::Files
