#pragma once

#include <string>
#include <string_view>

namespace Engine {
class TextElement;
}

/// The short tags with which strings and values ask for an inline picture: "500 [e]".
namespace Velmora::Games::Tidelorn::Game::UI::RichTextExtension {

inline constexpr std::string_view ICON_ENERGY_NAME = "energy_icon";
inline constexpr std::string_view ICON_CURRENCY_NAME = "currency_icon";
inline constexpr std::string_view ICON_PERMACOIN_NAME = "permacoin_icon";
inline constexpr std::string_view ICON_SEASONCOIN_NAME = "dna_icon";
inline constexpr std::string_view ICON_SIZE_NAME = "size_icon";
inline constexpr std::string_view ICON_TIMESKIP_NAME = "timeskip_icon";
inline constexpr std::string_view ICON_CHEST_BRONZE_NAME = "chest_bronze_icon";
inline constexpr std::string_view ICON_CHEST_SILVER_NAME = "chest_silver_icon";
inline constexpr std::string_view ICON_CHEST_GOLD_NAME = "chest_gold_icon";
inline constexpr std::string_view ICON_XP_NAME = "xp_icon";
inline constexpr std::string_view ICON_XP_DARK_NAME = "xp_icon_dark";

/// Turns each icon tag into the text element's sprite tag.
std::string ReplaceIcons(std::string text);
/// Turns each "<br/>" into a line feed.
std::string ReplaceLineBreaks(std::string text);
/// Replaces the icon tags of the text that the element shows.
Engine::TextElement& UpdatePlaceholders(Engine::TextElement& element);

} // namespace Velmora::Games::Tidelorn::Game::UI::RichTextExtension
