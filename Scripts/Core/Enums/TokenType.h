#pragma once

#include <string_view>

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The tokens that open a daily chest for free.
enum class TokenType { BronzeLootbox, SilverLootbox, GoldLootbox };
ENGINE_ENUM(TokenType, BronzeLootbox, SilverLootbox, GoldLootbox);

/// The tag that a text draws as the token's picture.
constexpr std::string_view Icon(TokenType token) {
    switch (token) {
        case TokenType::BronzeLootbox: return "[cb]";
        case TokenType::SilverLootbox: return "[cs]";
        case TokenType::GoldLootbox: return "[cg]";
    }
    return "";
}

} // namespace Velmora::Games::Tidelorn::Core
