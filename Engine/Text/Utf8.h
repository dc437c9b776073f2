#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. None of these fail on malformed bytes: each bad sequence reads as U+FFFD.
namespace Engine::Utf8 {

/// Reads the code point at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
/// The offset of the code point that ends at `offset`; 0 stays 0.
std::size_t Previous(std::string_view text, std::size_t offset);
void Append(std::string& text, char32_t codePoint);

/// The number of code points.
std::size_t Length(std::string_view text);
/// The first `length` code points.
std::string_view Truncate(std::string_view text, std::size_t length);
/// The text as valid UTF-8.
std::string Sanitize(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
/// A letter, digit, combining mark or connector such as "_", of any script.
bool IsWordCharacter(char32_t codePoint);
/// The text without the white space, of any script, at either end.
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Orders two texts as a dictionary of that locale does: negative, zero or positive.
int Compare(std::string_view left, std::string_view right, std::string_view locale);

} // namespace Engine::Utf8
