#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

/// The boundary that a Content-Type of "multipart/form-data" names; nothing for any other type.
std::optional<std::string> MultipartBoundary(std::string_view contentType);

/// The parts of a form posted as "multipart/form-data", by name; of parts with one name, the first. Throws a Refusal
/// at a body that is not such a form whole.
std::map<std::string, std::string> ReadMultipartForm(std::string_view boundary, std::string_view body);

} // namespace Backend
