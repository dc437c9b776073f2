#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// The secret that the file holds. If there is no file yet, one is drawn and is on the disk before it is used. A file
/// without a secret in it is an error and is never replaced: a saved game may depend on getting it back.
std::string ReadOrCreateSecret(const std::filesystem::path& file);

} // namespace Platform
