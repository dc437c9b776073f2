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
/// A request to the backend's handlers, without HTTP: a line with the route (a byte that picks one, and what follows
/// its path) or with "METHOD TARGET" after another byte, lines of "Name: value", an empty line and the body. $PLAYER,
/// $TOKEN and $REFRESH stand for a signed-in player's.
void BackendHandlers(std::string_view input);
/// The body of a bug report's multipart form, with the boundary "tide", sent whole to a real server.
void BackendForm(std::string_view input);

/// Ends the run as a crash does, so that the fuzzer keeps the input.
void Require(bool holds, std::string_view promise, std::source_location where = std::source_location::current());

} // namespace Fuzz
