#pragma once

#include <string>

namespace Engine {

/// Shows the desktop's own error box and waits until it is closed. It needs no window, and does nothing without a
/// display.
void ShowErrorBox(const std::string& title, const std::string& text);

} // namespace Engine
