#include "Engine/Host/Screen.h"

namespace Engine {
namespace {

/// A device's diagonal, and the shares of its shorter side that the system keeps at the top and the bottom.
struct Device {
    float Inches;
    float TopInset;
    float BottomInset;
};

Device DeviceOf(DeviceKind kind) {
    return kind == DeviceKind::Tablet ? Device{11.0f, 0.0f, 0.02f} : Device{6.1f, 0.08f, 0.04f};
}

} // namespace

void Screen::Configure(DeviceKind kind, int width, int height) {
    s_kind = kind;
    s_width = std::max(width, 1);
    s_height = std::max(height, 1);
}

float Screen::Density() { return glm::length(Size()) / DeviceOf(s_kind).Inches; }

Rect Screen::SafeArea() {
    const Device device = DeviceOf(s_kind);
    const float side = std::min(Size().x, Size().y);
    return {{0.0f, std::round(side * device.BottomInset)}, {Size().x, Size().y - std::round(side * device.TopInset)}};
}

} // namespace Engine
