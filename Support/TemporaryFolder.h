#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "Support/StorageError.h"

namespace Support {

/// A new folder in the system's temporary one, for its owner alone, that goes with all that it holds. That is the
/// folder that TMPDIR names, or /tmp if it names none or one where no folder can be made.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string refused;
        if (const char* chosen = std::getenv("TMPDIR"); chosen && *chosen) {
            if (TryToMake(chosen)) return;
            refused = fmt::format("TMPDIR={} ({}), nor in ", chosen, std::generic_category().message(errno));
        }
        if (TryToMake("/tmp")) return;
        throw StorageError(fmt::format("Cannot make a temporary folder in {}/tmp ({}).", refused,
                                       std::generic_category().message(errno)));
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    bool TryToMake(const std::filesystem::path& parent) {
        std::string pattern = (parent / "tidelorn-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return false;
        // A relative TMPDIR would otherwise follow the working directory.
        m_path = std::filesystem::absolute(pattern);
        return true;
    }

    std::filesystem::path m_path;
};

} // namespace Support
