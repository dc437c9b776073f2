/*
 * Turns the text of a request's head into a RequestHead. Parse takes lines off the front with
 * NextLine, first the request line and then one field at a time, and checks each piece before
 * storing it. Whatever fails a check ends in a Refusal with status 400, so no half-read head
 * reaches the caller.
 */
#include "Backend/RequestHead.h"

#include <algorithm>

#include "Backend/Message.h"

namespace Backend {
namespace {

constexpr std::string_view WHITESPACE = " \t";

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsTokenCharacter); }

// Bytes from 0x80 up are negative where char is signed; the test for c >= 0 keeps them from
// counting as controls, so a field's value may hold UTF-8.
bool IsControl(char c) { return (c >= 0 && c < ' ') || c == '\x7f'; }

[[noreturn]] void Malformed(const std::string& reason) { throw Refusal(Status::BadRequest, reason); }

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITESPACE) - first + 1);
}

/// Takes the next line off `text`, without its line end.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

} // namespace

RequestHead RequestHead::Parse(std::string_view text) {
    RequestHead head;
    const std::string_view line = NextLine(text);
    const std::size_t methodEnd = line.find(' ');
    // Without a first space, methodEnd + 1 wraps to 0 and this search finds nothing either, so one
    // check below covers both.
    const std::size_t targetEnd = line.find(' ', methodEnd + 1);
    if (methodEnd == std::string_view::npos || targetEnd == std::string_view::npos) {
        Malformed("The request line is malformed.");
    }
    head.Method = line.substr(0, methodEnd);
    head.Target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = line.substr(targetEnd + 1);
    if (!IsToken(head.Method)) Malformed("The method is malformed.");
    if (!head.Target.starts_with('/') || std::ranges::any_of(head.Target, [](char c) {
            return c == ' ' || IsControl(c) || static_cast<unsigned char>(c) >= 0x80;
        })) {
        Malformed("The address is malformed.");
    }
    // A third space ends up in the version, so "GET /a b HTTP/1.1" is refused here.
    if (version != "HTTP/1.1" && version != "HTTP/1.0") Malformed("Only HTTP/1.0 and HTTP/1.1 are understood.");

    // NextLine also gives an empty line once the text is used up, so the loop ends even without a
    // blank line.
    for (std::string_view field = NextLine(text); !field.empty(); field = NextLine(text)) {
        // A line that goes on the one before (obsolete folding) could be read two ways.
        if (field.starts_with(' ') || field.starts_with('\t')) Malformed("A header field is folded.");
        const std::size_t colon = field.find(':');
        // The name runs right up to the colon, so a blank before the colon is refused, as is an
        // empty name.
        if (colon == std::string_view::npos || !IsToken(field.substr(0, colon))) {
            Malformed("A header field is malformed.");
        }
        const std::string_view value = Trim(field.substr(colon + 1));
        if (std::ranges::any_of(value, [](char c) { return IsControl(c) && c != '\t'; })) {
            Malformed("A header field holds a control character.");
        }

        std::string name(field.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
        // An existing entry is left as it is and added to below: two fields with the values "5"
        // and "5" become "5, 5".
        const auto [entry, isNew] = head.Headers.try_emplace(std::move(name), value);
        if (!isNew) entry->second.append(", ").append(value);
    }
    return head;
}

// The name must be given in lower case. The view points into Headers and is valid only while that
// entry is.
std::optional<std::string_view> RequestHead::Header(const std::string& name) const {
    const auto entry = Headers.find(name);
    if (entry == Headers.end()) return std::nullopt;
    return entry->second;
}

} // namespace Backend
