#pragma once

#include <filesystem>

#include "Tools/Play/Words.h"

/// The saved game as the harness sees it: by its stored keys, in its stored form.
namespace Play::SavedGame {

/// Makes these sections the whole saved game of a data folder, on the device and in the cloud, with privacy accepted.
void Plant(const std::filesystem::path& dataFolder, const Json& sections);

/// A section as it is in memory, or a part of it: "Resources", "Creatures.List.2.m_Id", or "Creatures.List.count".
/// A negative index counts from the end.
Json Read(std::string_view path);

} // namespace Play::SavedGame
