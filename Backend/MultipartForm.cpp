/*
 * Takes a form posted as multipart/form-data apart in two steps: MultipartBoundary reads the
 * boundary out of the Content-Type, and ReadMultipartForm cuts the body at it. Each part's headers
 * go to PartName, which finds the field's name with Parameters, the parser that also reads the
 * boundary. Nothing is kept between calls. Input that breaks the format ends in a Refusal with
 * status 400, so a caller gets a whole form or none.
 */
#include "Backend/MultipartForm.h"

#include <algorithm>

#include "Backend/Message.h"

namespace Backend {
namespace {

constexpr std::size_t MAX_BOUNDARY_LENGTH = 70;
constexpr std::size_t MAX_PARTS = 64;
constexpr std::string_view LINE_END = "\r\n";

[[noreturn]] void Malformed(const std::string& reason) { throw Refusal(Status::BadRequest, reason); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Changes A to Z alone, whatever the locale, so the bytes of UTF-8 text stay as they are.
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The parameters after the first ";" of a header value such as `form-data; name="a"; filename="b"`, names in
/// lower case. A quoted value may hold a backslash escape.
std::map<std::string, std::string> Parameters(std::string_view value) {
    std::map<std::string, std::string> parameters;
    std::size_t at = value.find(';');
    // In the example above, at starts on the semicolon at 9, equals is 15, the quotes stand at 16
    // and 18, and at moves on to the semicolon at 19.
    while (at != std::string_view::npos && at < value.size()) {
        ++at;
        const std::size_t equals = value.find('=', at);
        if (equals == std::string_view::npos) break;
        std::string name = Lower(Trim(value.substr(at, equals - at)));
        at = value.find_first_not_of(" \t", equals + 1);
        std::string text;
        if (at != std::string_view::npos && value[at] == '"') {
            for (++at; at < value.size() && value[at] != '"'; ++at) {
                // The escaped character is added as text, so an escaped quote does not end the
                // value.
                if (value[at] == '\\' && at + 1 < value.size()) ++at;
                text += value[at];
            }
            if (at >= value.size()) Malformed("A quoted parameter does not end.");
            at = value.find(';', at);
        } else {
            // Here at is npos when nothing but blanks follows the equals sign; the value is then
            // empty and the loop ends.
            const std::size_t end = at == std::string_view::npos ? value.size() : value.find(';', at);
            if (at != std::string_view::npos) text = Trim(value.substr(at, end - at));
            at = end;
        }
        parameters.try_emplace(std::move(name), std::move(text));
    }
    return parameters;
}

/// The name in a part's Content-Disposition.
std::string PartName(std::string_view headers) {
    // Optional, so that an empty name still counts as one and only a missing name is refused.
    std::optional<std::string> name;
    while (!headers.empty()) {
        const std::size_t end = headers.find(LINE_END);
        const std::string_view line = headers.substr(0, end);
        // The last line has no line end, because the caller cuts the headers off before the blank
        // line.
        headers.remove_prefix(end == std::string_view::npos ? headers.size() : end + LINE_END.size());

        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) Malformed("A part's header is malformed.");
        if (Lower(Trim(line.substr(0, colon))) != "content-disposition") continue;
        const std::string_view value = Trim(line.substr(colon + 1));
        if (Lower(value.substr(0, value.find(';'))) != "form-data") Malformed("A part is not form data.");
        const auto parameters = Parameters(value);
        if (const auto found = parameters.find("name"); found != parameters.end()) name = found->second;
    }
    if (!name) Malformed("A part has no name.");
    return *name;
}

} // namespace

std::optional<std::string> MultipartBoundary(std::string_view contentType) {
    if (Lower(Trim(contentType.substr(0, contentType.find(';')))) != "multipart/form-data") return std::nullopt;
    const auto parameters = Parameters(contentType);
    const auto boundary = parameters.find("boundary");
    // An empty boundary would make every line that begins with two dashes a delimiter.
    if (boundary == parameters.end() || boundary->second.empty() || boundary->second.size() > MAX_BOUNDARY_LENGTH) {
        Malformed("The form's boundary is missing or malformed.");
    }
    return boundary->second;
}

std::map<std::string, std::string> ReadMultipartForm(std::string_view boundary, std::string_view body) {
    const std::string delimiter = "\r\n--" + std::string(boundary);
    // The first delimiter may open the body, without a line end before it.
    const std::string_view opening = std::string_view(delimiter).substr(LINE_END.size());
    const bool opens = body.starts_with(opening);
    std::size_t at = opens ? opening.size() : body.find(delimiter);
    if (at == std::string_view::npos) Malformed("The form has no parts.");
    if (!opens) at += delimiter.size();

    std::map<std::string, std::string> form;
    for (std::size_t parts = 0;; ++parts) {
        // Two dashes right after a delimiter mark the last one; whatever follows them is ignored.
        if (body.substr(at).starts_with("--")) return form;
        // Transport padding may follow a delimiter.
        at = body.find_first_not_of(" \t", at);
        if (at == std::string_view::npos || !body.substr(at).starts_with(LINE_END)) {
            Malformed("A delimiter of the form is malformed.");
        }
        at += LINE_END.size();
        // Repeated names use up the limit too: 64 parts pass, and a 65th is refused.
        if (parts == MAX_PARTS) Malformed("The form has too many parts.");
        // Without headers, the search below would run on into the content and take its text up to
        // a blank line for headers.
        if (body.substr(at).starts_with(LINE_END)) Malformed("A part has no name.");

        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        // Wraps round when headersEnd is npos, but is not used then.
        const std::size_t contentStart = headersEnd + 2 * LINE_END.size();
        const std::size_t contentEnd =
            headersEnd == std::string_view::npos ? headersEnd : body.find(delimiter, contentStart);
        if (contentEnd == std::string_view::npos) Malformed("The form does not end.");

        // PartName runs for a repeated name too, so a malformed part is refused even where its
        // content would be dropped.
        form.try_emplace(PartName(body.substr(at, headersEnd - at)),
                         body.substr(contentStart, contentEnd - contentStart));
        at = contentEnd + delimiter.size();
    }
}

} // namespace Backend
