/*
 * Looks up named settings from several sources, the strongest first: a value given to Set, then an
 * environment variable, then the default from the settings file. The file is read once, on first
 * use, and its defaults are checked then for references that lead nowhere or in a circle. Get and
 * Expand call each other for defaults that build on others, and that check is what lets the
 * recursion end.
 */
#include "Engine/Storage/Configuration.h"

#include <cstdlib>
#include <map>
#include <set>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Exception.h"
#include "Engine/Data/Fields.h"

namespace Engine::Configuration {
namespace {

std::map<std::string, std::string, std::less<>> s_overrides;

struct SettingsFile {
    static void Describe(Fields<SettingsFile>& fields) {
        fields.Add("environmentPrefix", &SettingsFile::EnvironmentPrefix);
        fields.Add("defaults", &SettingsFile::Defaults);
    }

    std::string EnvironmentPrefix;
    std::map<std::string, std::string, std::less<>> Defaults;
};

constexpr std::string_view SETTINGS_FILE = "Settings.json";

[[noreturn]] void Refuse(std::string_view problem) { throw DataError(fmt::format("{}: {}", SETTINGS_FILE, problem)); }

/// A default that builds on another must come to one that does not.
SettingsFile Read() {
    auto file = Assets::Load<SettingsFile>(SETTINGS_FILE);
    for (const auto& [name, text] : file.Defaults) {
        // The setting's own name is in the set from the start, so a default that refers straight
        // back to itself is caught as well as a longer circle.
        std::set<std::string_view> passed{name};
        for (std::string_view next = text; next.starts_with('{');) {
            // For a default of {HOST}/api the brace closes at 5, so 4 characters from index 1 give
            // HOST.
            const auto base = file.Defaults.find(next.substr(1, next.find('}') - 1));
            if (base == file.Defaults.end()) Refuse(fmt::format("the default of {} builds on no other setting", name));
            if (!passed.insert(base->first).second) Refuse(fmt::format("the default of {} builds on itself", name));
            next = base->second;
        }
    }
    return file;
}

const SettingsFile& File() {
    // If Read throws, the static stays unset and the next call reads again. Read must not call
    // Get, which would come back here while the static is still being made.
    static const SettingsFile file = Read();
    return file;
}

/// A default may begin with another value in braces. That one is an address, and loses a closing slash.
std::string Expand(const std::string& text) {
    if (!text.starts_with('{')) return text;
    const std::size_t close = text.find('}');
    // Get rather than the bare default, so that an override of the base reaches the settings built
    // on it. With HOST set to abc/, the default {HOST}/api becomes abc/api.
    std::string base = Get(text.substr(1, close - 1));
    if (base.ends_with('/')) base.pop_back();
    return base + text.substr(close + 1);
}

} // namespace

std::string Get(std::string_view name) {
    const auto known = File().Defaults.find(name);
    if (known == File().Defaults.end()) throw ArgumentError(fmt::format("There is no setting {}.", name));
    if (const auto entry = s_overrides.find(name); entry != s_overrides.end()) return entry->second;
    // An empty variable counts as not set, whereas an empty value from Set does count. Neither
    // source is expanded, so braces in them stay as they are.
    if (const char* value = std::getenv(Variable(name).c_str()); value && *value) return value;
    return Expand(known->second);
}

std::string Variable(std::string_view name) { return File().EnvironmentPrefix + std::string(name); }

// The name is not checked here; Get refuses an unknown one before it looks at the overrides.
void Set(std::string_view name, std::string value) { s_overrides[std::string(name)] = std::move(value); }

void Unset(std::string_view name) { s_overrides.erase(std::string(name)); }

} // namespace Engine::Configuration
