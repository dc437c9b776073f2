#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace Backend {

/// Checks the form of a bug report and keeps it in `folder` as a JSON file and a PNG, under a name of the backend's
/// own choosing. Only the newest reports are kept. Throws a Refusal at a form that is incomplete or too large.
void StoreBugReport(const std::filesystem::path& folder, const std::map<std::string, std::string>& form,
                    std::chrono::sys_seconds receivedAt);

} // namespace Backend
