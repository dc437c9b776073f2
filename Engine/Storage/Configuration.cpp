#include "Engine/Storage/Configuration.h"

#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Exception.h"

namespace Engine::Configuration {
namespace {

std::map<std::string, std::string, std::less<>> s_overrides;

const nlohmann::json& File() {
    static const auto file = nlohmann::json::parse(Assets::Read("Settings.json"));
    return file;
}

/// A default may begin with another value in braces. That one is an address, and loses a closing slash.
std::string Expand(const std::string& text) {
    if (!text.starts_with('{')) return text;
    const std::size_t close = text.find('}');
    std::string base = Get(text.substr(1, close - 1));
    if (base.ends_with('/')) base.pop_back();
    return base + text.substr(close + 1);
}

} // namespace

std::string Get(std::string_view name) {
    const nlohmann::json& defaults = File().at("defaults");
    if (!defaults.contains(name)) throw ArgumentError(fmt::format("There is no setting {}.", name));
    if (const auto entry = s_overrides.find(name); entry != s_overrides.end()) return entry->second;
    const std::string variable = File().at("environmentPrefix").get<std::string>().append(name);
    if (const char* value = std::getenv(variable.c_str()); value && *value) return value;
    return Expand(defaults.at(name));
}

void Set(std::string_view name, std::string value) { s_overrides[std::string(name)] = std::move(value); }

void Unset(std::string_view name) { s_overrides.erase(std::string(name)); }

} // namespace Engine::Configuration
