#pragma once

#include <mutex>

#include "Backend/BugReports.h"
#include "Backend/Limits.h"
#include "Backend/Message.h"
#include "Backend/Options.h"
#include "Backend/Origins.h"
#include "Backend/Store.h"

namespace Backend {

/// What the backend answers at each address: sign-in, cloud save, codes, bug reports and the site's pages.
class Service {
public:
    explicit Service(Options options);

    /// Takes requests from any thread, one at a time. Throws a Refusal at a bad one.
    Reply Handle(const Request& request);

private:
    /// The path segments that a route's wildcards stood for.
    using Arguments = std::vector<std::string>;

    Reply SignInAnonymously(const Request& request, const Arguments&);
    Reply SignInWithCode(const Request& request, const Arguments&);
    Reply RefreshToken(const Request& request, const Arguments&);
    Reply LoadItems(const Request& request, const Arguments& projectAndPlayer);
    Reply SaveItems(const Request& request, const Arguments& projectAndPlayer);
    Reply DeleteItems(const Request& request, const Arguments& projectAndPlayer);
    Reply RedeemCode(const Request& request, const Arguments& codeAndPlayer);
    /// The game keeps the rewards that a code has brought its player.
    Reply ConfirmCode(const Request& request, const Arguments& codeAndPlayer);
    Reply ReceiveBugReport(const Request& request, const Arguments&);

    /// The player whom this secret stands for; a new one the first time it is seen, within the limits.
    std::string PlayerOf(const std::string& secret, const Request& request);
    void RequireServiceToken(const Request& request) const;
    /// The player named in the path, provided that the request's token is theirs.
    std::string Authorize(const Request& request, const Arguments& projectAndPlayer);
    Reply Describe(const Store::Session& session) const;
    Store::Time Now() const;

    Options m_options;
    Origins m_origins;
    std::mutex m_mutex;
    Store m_store;
    Limits m_limits;
    BugReports m_reports;
};

} // namespace Backend
