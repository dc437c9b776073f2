#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Backend {

/// The access tokens of the store's sessions, by their hashes, so that a request whose token lets nobody in can be
/// refused from its head on any thread, before its body is read and without waiting for the store. The store keeps it
/// up to date as it opens, renews and drops sessions, and stays the judge of a request that gets past it.
class LiveSessions {
public:
    using Time = std::chrono::sys_seconds;

    explicit LiveSessions(std::chrono::seconds lifetime) : m_lifetime(lifetime) {}

    /// The bounds that the expiry of a token of this lifetime must lie within at this time, in seconds.
    static std::pair<std::int64_t, std::int64_t> ValidExpiries(Time now, std::chrono::seconds lifetime);

    /// The player whom the token lets in at this time, as the store would say. Any thread.
    std::optional<std::string> Holder(std::string_view accessToken, Time now) const;

    void Add(std::string accessHash, std::string playerId, std::int64_t expiry, Time now);
    void Remove(const std::string& accessHash);

private:
    struct Session {
        std::string PlayerId;
        std::int64_t Expiry;
    };

    /// Drops, now and then, the sessions that expired a lifetime ago. A clock put back that far makes their game
    /// renew its token, as it does at any refusal.
    void Forget(Time now);

    std::chrono::seconds m_lifetime;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Session> m_sessions;
    Time m_forgotten;
};

} // namespace Backend
