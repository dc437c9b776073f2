/*
 * Turns named text settings into the limits in Options. FromFile parses a JSON file once and
 * returns a lookup that asks the environment first and the file's defaults second. Apply calls
 * such a lookup for one limit after another, checks the range and converts units to bytes or days.
 * It writes each field as it goes, so a throw leaves the earlier fields already changed.
 */
#include "Backend/Settings.h"

#include <charconv>
#include <cstdlib>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Backend/Origins.h"
#include "Support/Files.h"

namespace Backend::Settings {
namespace {

constexpr std::uintmax_t MEGABYTE = 1 << 20;
constexpr std::uintmax_t KILOBYTE = 1 << 10;

/// A whole number from `least` to `most`.
std::int64_t Number(const Lookup& setting, std::string_view name, std::int64_t least, std::int64_t most) {
    const std::string text = setting(name);
    std::int64_t number = 0;
    // Empty text gives an error, and so does a number too large for 64 bits. Comparing `end`
    // refuses trailing characters: "12x" parses as 12 but stops before the x.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < least || number > most) {
        throw std::invalid_argument(fmt::format("The setting {} is \"{}\", but must be a whole number from {} to {}.",
                                                name, text, least, most));
    }
    return number;
}

} // namespace

void Apply(const Lookup& setting, Options& options) {
    constexpr std::int64_t MANY = 1'000'000'000;
    options.SignUpsPerMinute = static_cast<int>(Number(setting, "BACKEND_SIGN_UPS_PER_MINUTE", 0, MANY));
    options.MaxPlayers = Number(setting, "BACKEND_PLAYERS", 0, MANY);
    // The upper bound is divided by the unit so that the product stays within MANY: 976562 KB at
    // most, which is 999999488 bytes.
    options.MaxPlayerBytes = Number(setting, "BACKEND_PLAYER_KB", 1, MANY / KILOBYTE) * KILOBYTE;
    options.MaxReports = Number(setting, "BACKEND_REPORTS", 1, MANY);
    options.MaxReportBytes = Number(setting, "BACKEND_REPORT_MB", 1, MANY / MEGABYTE) * MEGABYTE;
    // Here MANY bounds the megabytes, not the bytes. The product, about 10^15, still fits in 64
    // bits.
    options.MaxReportsBytes = Number(setting, "BACKEND_REPORTS_MB", 0, MANY) * MEGABYTE;
    options.RefreshTokenLifetime = std::chrono::days(Number(setting, "BACKEND_REFRESH_TOKEN_DAYS", 1, 100 * 365));

    constexpr std::string_view NAME = "BACKEND_PUBLIC_URLS";
    const std::string urls = setting(NAME);
    options.PublicUrls.clear();
    for (const auto word : urls | std::views::split(' ')) {
        // Two spaces in a row, or one at either end, yield an empty piece.
        if (!word.empty()) options.PublicUrls.emplace_back(word.begin(), word.end());
    }
    try {
        // Built only for the exception its constructor throws at a bad address; the catch adds the
        // setting's name.
        const Origins check(options.PublicUrls);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("The setting {}: {}", NAME, error.what()));
    }
}

Lookup FromFile(const std::filesystem::path& file) {
    const auto text = Support::Files::Read(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string() + ".");
    // With exceptions turned off, broken JSON gives a discarded value, which the is_object test
    // below refuses.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("defaults") || !parsed["defaults"].is_object()) {
        throw std::runtime_error(file.string() + " does not hold the settings.");
    }
    // Shared, because std::function copies its callable: copies of the lookup use one parsed
    // document, which lives as long as the last of them.
    auto settings = std::make_shared<const nlohmann::json>(std::move(parsed));
    return [settings](std::string_view name) {
        const std::string variable = settings->at("environmentPrefix").get<std::string>().append(name);
        // A variable that is set but empty counts as not set, and the default applies.
        if (const char* value = std::getenv(variable.c_str()); value && *value) return std::string(value);
        const nlohmann::json& defaults = settings->at("defaults");
        if (!defaults.contains(name)) throw std::invalid_argument(fmt::format("There is no setting {}.", name));
        return defaults.at(name).get<std::string>();
    };
}

} // namespace Backend::Settings
