#pragma once

#include <functional>
#include <variant>

#include "Backend/BugReports.h"
#include "Backend/Limits.h"
#include "Backend/Message.h"
#include "Backend/Options.h"
#include "Backend/Origins.h"
#include "Backend/Store.h"

namespace Backend {

/// What the backend answers at each address: sign-in, cloud save, codes, bug reports and the site's pages.
///
/// A request is handled in two steps. Its checks and the reading of its body run on the thread that received it, at
/// the same time as other requests, so that what a stranger sends never holds up anyone else. What is left is the
/// work with the store, which the server runs on one thread, one request after another.
class Service {
    struct Route;

public:
    /// The part of a request that needs the store. It may throw a Refusal.
    using Work = std::function<Reply()>;

    /// What a request may bring, known from its head.
    struct Admission {
        /// Larger bodies are refused with 413 before they are read.
        std::size_t MaxBodyBytes = 0;
        /// A multipart form, which the server reads into Request::Form as it arrives instead of into Request::Body.
        bool IsForm = false;
        /// The reply may be as large as what the player stores.
        bool HasLargeReply = false;
        /// Where the request goes, and the path segments that the route's wildcards stood for.
        const Route* Found = nullptr;
        std::vector<std::string> Arguments;
    };

    explicit Service(Options options);

    /// Checks a request whose head has arrived, but not its body. Throws a Refusal at one that is for another host
    /// or from another site's page, for an address where nothing is, or for a player whom its token does not let in.
    /// Any thread, at the same time as the store's.
    Admission Admit(const Request& head) const;

    /// The reply to a request that has arrived whole, or the work with the store that makes it. Any thread, at the
    /// same time as other requests. Throws a Refusal at a bad one.
    std::variant<Reply, Work> Handle(Request request, const Admission& admission);

    /// On the store's thread.
    void WriteBack() { m_store.WriteBack(); }

private:
    /// The path segments that a route's wildcards stood for.
    using Arguments = std::vector<std::string>;

    Work SignInAnonymously(Request request, const Arguments&);
    Work SignInWithCode(Request request, const Arguments&);
    Work RefreshToken(Request request, const Arguments&);
    Work LoadItems(Request request, const Arguments& projectAndPlayer);
    Work SaveItems(Request request, const Arguments& projectAndPlayer);
    Work DeleteItems(Request request, const Arguments& projectAndPlayer);
    Work RedeemCode(Request request, const Arguments& codeAndPlayer);
    /// The game keeps the rewards that a code has brought its player.
    Work ConfirmCode(Request request, const Arguments& codeAndPlayer);
    Work ReceiveBugReport(Request request, const Arguments&);

    /// The route at this address, with the segments that its wildcards stood for.
    static std::optional<std::pair<const Route*, Arguments>> Find(const Request& request);
    std::size_t MaxBodyBytes(const Route& route) const;

    // The work's own steps, on the store's thread.

    /// The player whom this secret stands for; a new one the first time it is seen, within the limits.
    std::string PlayerOf(const std::string& secret, const std::string& peerAddress);
    /// The player named in the path, provided that the token is theirs.
    std::string Authorize(const std::string& accessToken, const std::string& playerId);
    Reply Describe(const Store::Session& session) const;
    Store::Time Now() const;

    void RequireServiceToken(const Request& request) const;

    Options m_options;
    Origins m_origins;
    BugReports m_reports;
    Store m_store;
    Limits m_limits;
};

} // namespace Backend
