/*
 * Checks bug reports and keeps them in a folder. Read turns a form into a Report or throws a
 * Refusal, and touches no file; Keep writes a Report as two files of one name and then has
 * RemoveOldest trim the folder. Names begin with the time of receipt, and the trimming relies on
 * that.
 */
#include "Backend/BugReports.h"

#include <set>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "Backend/Message.h"
#include "Backend/Secrets.h"
#include "Support/Files.h"

namespace Backend {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// Gives a reference into the caller's form, not a copy, so that Read can move a large screenshot
// out of it.
std::string& FormPart(std::map<std::string, std::string>& form, const std::string& name, std::uintmax_t maxBytes) {
    const auto part = form.find(name);
    if (part == form.end()) throw Refusal(Status::BadRequest, "The form lacks \"" + name + "\".");
    if (part->second.size() > maxBytes) throw Refusal(Status::TooLarge, "\"" + name + "\" is too large.");
    return part->second;
}

} // namespace

BugReports::BugReports(fs::path folder, std::size_t maxCount, std::uintmax_t maxReportBytes)
    : m_folder(std::move(folder)), m_maxCount(maxCount), m_maxReportBytes(maxReportBytes) {}

BugReports::Report BugReports::Read(std::map<std::string, std::string> form) const {
    nlohmann::ordered_json fields;
    for (const char* name : {"email", "type", "title", "message", "stacktrace"}) {
        fields[name] = FormPart(form, name, MAX_TEXT_BYTES);
    }
    // Text that is not valid UTF-8 gets replacement characters here; by default, dump would throw
    // at it.
    Report report{.Json = fields.dump(2, ' ', false, nlohmann::json::error_handler_t::replace),
                  .Screenshot = std::move(FormPart(form, "screenshot", m_maxReportBytes))};
    if (!report.Screenshot.starts_with(PNG_SIGNATURE)) {
        throw Refusal(Status::BadRequest, "The screenshot is not a PNG.");
    }
    // Measures the finished JSON, whose escapes can make it longer than the texts sent: a line
    // break takes one byte in the form and two here.
    if (report.Size() > m_maxReportBytes) throw Refusal(Status::TooLarge, "The report is too large.");
    return report;
}

std::uintmax_t BugReports::Size() const {
    std::uintmax_t size = 0;
    // With this, a folder that does not exist yet gives an empty iteration, and so a size of 0,
    // instead of an exception.
    std::error_code missing;
    for (const fs::directory_entry& file : fs::directory_iterator(m_folder, missing)) {
        if (file.is_regular_file()) size += file.file_size();
    }
    return size;
}

void BugReports::Keep(const Report& report, std::chrono::sys_seconds receivedAt) const {
    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(receivedAt));
    // UTC with the largest unit first, so that names sort by time. The drawn suffix tells apart
    // reports of the same second.
    const std::string name = fmt::format("{:%Y%m%d-%H%M%S}-{}", time, Secrets::Draw(4));
    fs::create_directories(m_folder);
    Support::Files::Write(m_folder / (name + ".png"), report.Screenshot);
    Support::Files::Write(m_folder / (name + ".json"), report.Json);
    RemoveOldest();
}

void BugReports::RemoveOldest() const {
    std::set<fs::path> reports;
    for (const fs::path& file : fs::directory_iterator(m_folder)) {
        if (file.extension() == ".json") reports.insert(file);
    }
    while (reports.size() > m_maxCount) {
        // The first name in the set is the oldest. It is copied out because elements of a set are
        // const, and replace_extension below changes the path in place; the JSON must therefore be
        // removed before that.
        fs::path oldest = reports.extract(reports.begin()).value();
        fs::remove(oldest);
        fs::remove(oldest.replace_extension(".png"));
    }
}

} // namespace Backend
