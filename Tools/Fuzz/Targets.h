#pragma once

#include <source_location>
#include <string_view>

/// Each target takes bytes from outside the game as its code does, and checks what must hold whatever they are.
namespace Fuzz {

/// Lines of "Key text": a saved game.
void Sections(std::string_view input);
/// A text with tags, shaped and arranged in boxes.
void RichText(std::string_view input);
/// Two numbers with a "|" between them.
void NumberText(std::string_view input);
void RedemptionReply(std::string_view input);
/// An HTTP request as it comes off the wire. $PLAYER, $TOKEN and $LENGTH stand for what a client would put there.
void BackendRequest(std::string_view input);

/// Ends the run as a crash does, so that the fuzzer keeps the input.
void Require(bool holds, std::string_view promise, std::source_location where = std::source_location::current());

} // namespace Fuzz
