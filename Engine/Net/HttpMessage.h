#pragma once

#include <chrono>
#include <map>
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
    std::string Json;                           ///< The body, if it is not empty.
    std::vector<FormPart> Form;                 ///< A multipart body instead.
    std::map<std::string, std::string> Headers; ///< Any others, by their names.
    std::chrono::milliseconds Timeout = std::chrono::seconds(10);
};

struct HttpResponse {
    int Status = 0; ///< 0 if no whole answer came.
    std::string Body;
    std::map<std::string, std::string> Headers; ///< By their names in lower case.
    std::string TransportError;

    bool IsAnswered() const { return Status != 0; }
    bool IsSuccess() const { return Status >= 200 && Status <= 299; }

    /// Empty if the answer has no such header. The name is in lower case.
    std::string Header(const std::string& name) const {
        const auto header = Headers.find(name);
        return header != Headers.end() ? header->second : "";
    }

    /// The status by name ("RequestTimeout"), or by number if it has none.
    std::string StatusName() const;

    /// What went wrong, in words that hold nothing of the request's path, headers or body.
    std::string Error() const { return IsAnswered() ? StatusName() : TransportError; }
};

} // namespace Engine
