#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Backend/Options.h"

/// The operator's side of a backend: its limits, each a setting of its own name with its default in the settings file.
namespace Backend::Settings {

/// Gives the text of the setting of that name.
using Lookup = std::function<std::string(std::string_view)>;

/// Sets the limits from the settings `BACKEND_PUBLIC_URLS`, `BACKEND_SIGN_UPS_PER_MINUTE` and the rest. Throws,
/// naming it, at a setting that is not a number in its range, or not a list of addresses.
void Apply(const Lookup& setting, Options& options);

/// The settings file's defaults, each overridden by the environment variable of its name behind the file's prefix.
Lookup FromFile(const std::filesystem::path& file);

} // namespace Backend::Settings
