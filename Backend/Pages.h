#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Backend {

/// The HTML of the plain page behind one of the game's links. No page repeats anything from its request.
std::optional<std::string> FindPage(const std::vector<std::string>& path);

} // namespace Backend
