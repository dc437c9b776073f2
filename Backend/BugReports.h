#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace Backend {

/// The bug reports that the backend keeps in one folder, each as a JSON file and a PNG under a name of the backend's
/// own choosing. Only the newest are kept.
class BugReports {
public:
    /// A form that has been checked.
    struct Report {
        std::string Json;
        std::string Screenshot;

        std::uintmax_t Size() const { return Json.size() + Screenshot.size(); }
    };

    /// What each of the form's texts may take.
    static constexpr std::size_t MAX_TEXT_BYTES = 64 << 10;

    BugReports(std::filesystem::path folder, std::size_t maxCount, std::uintmax_t maxReportBytes);

    /// Throws a Refusal at a form that is incomplete or too large.
    Report Read(std::map<std::string, std::string> form) const;

    /// What the reports kept take on the disk.
    std::uintmax_t Size() const;

    void Keep(const Report& report, std::chrono::sys_seconds receivedAt) const;

private:
    void RemoveOldest() const;

    std::filesystem::path m_folder;
    std::size_t m_maxCount;
    std::uintmax_t m_maxReportBytes;
};

} // namespace Backend
