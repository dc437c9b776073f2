/*
 * Reads a secret from a file or creates it there, and returns it without trailing blanks.
 */
#include "Platform/SecretFile.h"

#include "Backend/Secrets.h"
#include "Support/Files.h"
#include "Support/StorageError.h"

namespace Platform {

std::string ReadOrCreateSecret(const std::filesystem::path& file) {
    std::optional<std::string> secret = Support::Files::Read(file);
    if (!secret) {
        secret = Backend::Secrets::Draw();
        Support::Files::Write(file, *secret + '\n');
    }
    // In a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    secret->erase(secret->find_last_not_of(" \r\n") + 1);
    if (secret->empty()) throw Support::DamagedFileError(file.string() + " is empty and has been left as it is.");
    return *secret;
}

} // namespace Platform
