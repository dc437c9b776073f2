/*
 * Decides from the Host and Origin headers whether a request may go on. The constructor turns the
 * public addresses into two sets in lower case, one of Host values and one of Origin values, and
 * Check only reads them. Check looks at the host first, so a request that is wrong in both gets
 * the 421.
 */
#include "Backend/Origins.h"

#include <algorithm>
#include <array>

namespace Backend {
namespace {

constexpr std::array<std::string_view, 3> LOOPBACK_NAMES = {"127.0.0.1", "localhost", "[::1]"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Header(const Request& request, const std::string& name) {
    const auto header = request.Headers.find(name);
    return header == request.Headers.end() ? "" : std::string_view(header->second);
}

/// Where the port begins in "host:port" or "[v6]:port", if there is one.
std::size_t PortStart(std::string_view authority) {
    const std::size_t colon = authority.rfind(':');
    // A "]" after the last colon means that the colon belongs to an IPv6 address: "[::1]" has no
    // port, while in "[::1]:80" the port's colon is at 5.
    if (colon == authority.npos || authority.find(']', colon) != authority.npos) return authority.npos;
    return colon;
}

bool IsLoopback(std::string_view host) {
    const std::size_t port = PortStart(host);
    const std::string_view name = host.substr(0, port);
    if (port != host.npos) {
        const std::string_view digits = host.substr(port + 1);
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    }
    // The whole name has to match, so "localhost.example.org" is no loopback name.
    return std::ranges::find(LOOPBACK_NAMES, name) != LOOPBACK_NAMES.end();
}

} // namespace

Origins::Origins(const std::vector<std::string>& publicUrls) {
    for (const std::string& url : publicUrls) {
        std::string address = Lower(url);
        if (address.ends_with('/')) address.pop_back();
        const std::size_t separator = address.find("://");
        const std::string scheme = address.substr(0, separator);
        const std::string authority = separator == address.npos ? "" : address.substr(separator + 3);
        const bool isAuthority = !authority.empty() && authority.find_first_of("/?#@ \t") == authority.npos;
        if ((scheme != "http" && scheme != "https") || !isAuthority) {
            throw std::invalid_argument("\"" + url + "\" is not an address like https://example.org.");
        }

        // Browsers leave the scheme's own port out of an Origin, and a proxy may or may not write it into the Host.
        const std::string defaultPort = scheme == "https" ? ":443" : ":80";
        const std::string host = authority.substr(0, PortStart(authority));
        const bool isPortDefault = host.size() == authority.size() || authority.ends_with(defaultPort);
        const std::string origin = scheme + "://" + (isPortDefault ? host : authority);
        m_hosts.insert(authority);
        if (isPortDefault) m_hosts.insert({host, host + defaultPort});
        m_origins.insert(origin);
    }
}

void Origins::Check(const Request& request) const {
    const std::string host = Lower(Header(request, "host"));
    const bool isLoopback = IsLoopback(host);
    // HTTP/1.0 needs no Host, and no browser leaves it out.
    if (!host.empty() && !isLoopback && !m_hosts.contains(host)) {
        throw Refusal(Status::MisdirectedRequest, "This backend does not serve that host.");
    }

    const auto origin = request.Headers.find("origin");
    if (origin == request.Headers.end()) return;
    const std::string page = Lower(origin->second);
    if ((isLoopback && page == "http://" + host) || m_origins.contains(page)) return;
    throw Refusal(Status::Forbidden, "Requests from the pages of other sites are refused.");
}

} // namespace Backend
