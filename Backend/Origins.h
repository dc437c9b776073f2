#pragma once

#include <set>
#include <string>
#include <vector>

#include "Backend/Message.h"

namespace Backend {

/// Tells the requests of the game, of other programs and of the backend's own pages from those that a page of another
/// site makes a browser send, and refuses the latter. The backend's own addresses are 127.0.0.1 and localhost, at any
/// port, and those under which an operator serves it through a proxy.
class Origins {
public:
    /// Throws at an address that is not "http[s]://host[:port]".
    explicit Origins(const std::vector<std::string>& publicUrls);

    /// Throws a Refusal at a request for another host (421), which a name that was made to point at this machine
    /// brings, or at one that another site's page sent (403). A request from no page at all has no Origin.
    void Check(const Request& request) const;

private:
    std::set<std::string, std::less<>> m_hosts;
    std::set<std::string, std::less<>> m_origins;
};

} // namespace Backend
