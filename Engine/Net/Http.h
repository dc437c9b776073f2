#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Net/HttpMessage.h"

/// The HTTP client. Any address but loopback must be HTTPS with a verified certificate, and redirects are not followed.
namespace Engine::Http {

/// Sends the request from a pool thread. Whatever goes wrong is in the response: the task itself does not fail.
Task<HttpResponse> Send(HttpRequest request);

/// The same on the calling thread, which waits.
HttpResponse SendAndWait(const HttpRequest& request);

/// Makes the requests that are under way give up within a second.
void AbortAll();

/// What keeps requests to this address from being allowed, in a few words that follow the address ("names no host"),
/// or nothing if they are allowed.
std::string AddressProblem(const std::string& url);

/// Whether requests to this address are allowed at all.
bool IsSecure(const std::string& url);

/// Whether the device has a network that could lead to this address. Nothing is sent.
bool IsReachable(const std::string& url);

} // namespace Engine::Http
