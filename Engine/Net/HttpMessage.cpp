/*
 * Turns a status code into a fixed name that does not depend on the server's own wording of the
 * status line.
 */
#include "Engine/Net/HttpMessage.h"

#include <map>
#include <string_view>

namespace Engine {

std::string HttpResponse::StatusName() const {
    // Built at the first call and shared by all later ones.
    static const std::map<int, std::string_view> NAMES = {
        {200, "OK"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {415, "UnsupportedMediaType"},
        {421, "MisdirectedRequest"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {507, "InsufficientStorage"},
    };
    const auto name = NAMES.find(Status);
    // A code outside the table comes back as its digits, such as "418". An unanswered response
    // would give "0", which is why Error() asks IsAnswered() first.
    return name != NAMES.end() ? std::string(name->second) : std::to_string(Status);
}

} // namespace Engine
