#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small whole-file operations. Every failure is a StorageError.
namespace Support::Files {

/// The file's contents, or nothing if there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file in one step, readable by its owner only: a crash leaves the old contents or the new, and a
/// failure the old ones and nothing beside them.
void Write(const std::filesystem::path& file, std::string_view contents);

/// Appends a line. A file that would outgrow `maxBytes` first loses its older half.
void AppendLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t maxBytes);

} // namespace Support::Files
