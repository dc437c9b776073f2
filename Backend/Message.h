#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Backend {

/// An HTTP request with the transport taken off.
struct Request {
    std::string Method;
    std::vector<std::string> Path; ///< Segments, each decoded by itself, so that an encoded "/" stays inside one.
    std::map<std::string, std::string> Headers; ///< By their names in lower case; a repeated one joined by ", ".
    std::string PeerAddress;                    ///< The client's IP address, without its port.
    std::string BearerToken;
    std::string Body;
    std::map<std::string, std::string> Form; ///< The parts of a multipart body.
};

struct Reply {
    int Status = 200;
    std::string Body = "{}";
    std::string ContentType = "application/json";
    std::map<std::string, std::string> Headers; ///< Besides the content's type and length.
};

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    LengthRequired = 411,
    PreconditionFailed = 412,
    TooLarge = 413,
    UnsupportedEncoding = 415,
    UnsupportedMediaType = 415,
    MisdirectedRequest = 421,
    TooManyRequests = 429,
    InsufficientStorage = 507,
};

/// Thrown at a request that is the client's fault; the server turns it into the reply.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), m_status(status) {}
    int StatusCode() const { return static_cast<int>(m_status); }

private:
    Status m_status;
};

} // namespace Backend
