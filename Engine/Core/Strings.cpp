/*
 * Cuts text into views without copying it, so the results are valid only as long as the caller's
 * characters are.
 */
#include "Engine/Core/Strings.h"

namespace Engine {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    // Some other character exists here, so the second search succeeds: " ab " gives 2 - 1 + 1 = 2
    // characters.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator: "a|" gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trimmed(text)).empty()) {
        // For the last word the search gives `npos`, and `substr` takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

} // namespace Engine
