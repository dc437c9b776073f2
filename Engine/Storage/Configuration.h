#pragma once

#include <string>
#include <string_view>

/// Addresses, keys and other values that differ from one deployment to the next. `Assets/Settings.json` gives each
/// a default, which may begin with `{OTHER_NAME}` to build on another; the environment variable of the same name,
/// behind the file's prefix, overrides it.
namespace Engine::Configuration {

/// Throws if there is no such setting.
std::string Get(std::string_view name);

/// The environment variable that overrides the setting's default, such as TIDELORN_BACKEND_URL.
std::string Variable(std::string_view name);

/// Overrides both the default and the environment.
void Set(std::string_view name, std::string value);
void Unset(std::string_view name);

} // namespace Engine::Configuration
