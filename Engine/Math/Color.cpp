/*
 * Converts colors to and from hexadecimal text, with three, six or eight digits on the way in and
 * eight on the way out.
 */
#include "Engine/Math/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "Engine/Math/Vec2.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Parsing stops at the first character that is no digit, so only an end at the last character
    // proves the whole text valid.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

    switch (text.size()) {
        // Spreads the digits over three bytes, then doubles each: 0xF80 becomes 0x0F0800, and
        // times 0x11 that is 0xFF8800.
        case 3: return FromRgb(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
        case 6: return FromRgb(bits);
        case 8: return FromRgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    // Rounds to the nearest byte: 0.5 gives 127.5 and so 80 in hexadecimal.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
