#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

/// One part of a multipart form: a text, or a file if it has a file name.
struct FormPart {
    std::string Name;
    std::string Content;
    std::string FileName;
    std::string ContentType;
};

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::string BearerToken;
    std::string Json;           ///< The body, if it is not empty.
    std::vector<FormPart> Form; ///< A multipart body instead.
    std::chrono::milliseconds Timeout = std::chrono::seconds(10);
};

struct HttpResponse {
    int Status = 0; ///< 0 if no whole answer came.
    std::string Body;
    std::string TransportError;

    bool IsAnswered() const { return Status != 0; }
    bool IsSuccess() const { return Status >= 200 && Status <= 299; }

    /// The status by name ("RequestTimeout"), or by number if it has none.
    std::string StatusName() const;

    /// What went wrong, in words that hold nothing of the request's path, headers or body.
    std::string Error() const { return IsAnswered() ? StatusName() : TransportError; }
};

} // namespace Engine
