/*
 * Holds a color as four floats with channelwise arithmetic, and leaves values outside 0 to 1 as
 * they are until ToHex clamps them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1 and not premultiplied. White by default.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        // The shift binds tighter than the mask: for 0xFF8800, a shift of 8 leaves 0xFF88, the
        // mask 0x88, and the channel is 136 / 255, about 0.53. Bits above the lowest 24 are
        // ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales the opacity along with the other channels; a color that should only get darker needs
    // its old alpha put back with WithAlpha.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace Engine
