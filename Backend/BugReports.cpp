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

constexpr std::size_t MAX_REPORTS = 200;
constexpr std::size_t MAX_TEXT_BYTES = 64 << 10;
constexpr std::size_t MAX_SCREENSHOT_BYTES = 12 << 20;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

const std::string& FormPart(const std::map<std::string, std::string>& form, const std::string& name,
                            std::size_t maxBytes) {
    const auto part = form.find(name);
    if (part == form.end()) throw Refusal(Status::BadRequest, "The form lacks \"" + name + "\".");
    if (part->second.size() > maxBytes) throw Refusal(Status::TooLarge, "\"" + name + "\" is too large.");
    return part->second;
}

void RemoveOldest(const fs::path& folder) {
    std::set<fs::path> reports;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".json") reports.insert(file);
    }
    while (reports.size() > MAX_REPORTS) {
        fs::path oldest = reports.extract(reports.begin()).value();
        fs::remove(oldest);
        fs::remove(oldest.replace_extension(".png"));
    }
}

} // namespace

void StoreBugReport(const fs::path& folder, const std::map<std::string, std::string>& form,
                    std::chrono::sys_seconds receivedAt) {
    nlohmann::ordered_json report;
    for (const char* name : {"email", "type", "title", "message", "stacktrace"}) {
        report[name] = FormPart(form, name, MAX_TEXT_BYTES);
    }
    const std::string& screenshot = FormPart(form, "screenshot", MAX_SCREENSHOT_BYTES);
    if (!screenshot.starts_with(PNG_SIGNATURE)) throw Refusal(Status::BadRequest, "The screenshot is not a PNG.");

    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(receivedAt));
    const std::string name = fmt::format("{:%Y%m%d-%H%M%S}-{}", time, Secrets::Draw(4));
    fs::create_directories(folder);
    Support::Files::Write(folder / (name + ".png"), screenshot);
    Support::Files::Write(folder / (name + ".json"),
                          report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    RemoveOldest(folder);
}

} // namespace Backend
