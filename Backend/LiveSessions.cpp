#include "Backend/LiveSessions.h"

#include "Backend/Secrets.h"

namespace Backend {
namespace {

/// A token issued up to this long "in the future" still counts, so that a clock that is set back a little locks
/// nobody out. Beyond it, the token was issued by a clock that ran ahead.
constexpr std::chrono::minutes CLOCK_SKEW(5);
constexpr std::chrono::minutes FORGET_EVERY(1);

std::int64_t Seconds(LiveSessions::Time time) { return time.time_since_epoch().count(); }

} // namespace

std::pair<std::int64_t, std::int64_t> LiveSessions::ValidExpiries(Time now, std::chrono::seconds lifetime) {
    return {Seconds(now), Seconds(now + lifetime + CLOCK_SKEW)};
}

std::optional<std::string> LiveSessions::Holder(std::string_view accessToken, Time now) const {
    const std::string hash = Secrets::Hash(accessToken);
    const std::scoped_lock lock(m_mutex);
    const auto session = m_sessions.find(hash);
    if (session == m_sessions.end()) return std::nullopt;
    const auto [earliest, latest] = ValidExpiries(now, m_lifetime);
    if (session->second.Expiry <= earliest || session->second.Expiry > latest) return std::nullopt;
    return session->second.PlayerId;
}

void LiveSessions::Add(std::string accessHash, std::string playerId, std::int64_t expiry, Time now) {
    const std::scoped_lock lock(m_mutex);
    m_sessions.insert_or_assign(std::move(accessHash), Session{std::move(playerId), expiry});
    Forget(now);
}

void LiveSessions::Remove(const std::string& accessHash) {
    const std::scoped_lock lock(m_mutex);
    m_sessions.erase(accessHash);
}

void LiveSessions::Forget(Time now) {
    if (now - m_forgotten < FORGET_EVERY && now >= m_forgotten) return;
    m_forgotten = now;
    std::erase_if(m_sessions, [&](const auto& entry) { return entry.second.Expiry <= Seconds(now - m_lifetime); });
}

} // namespace Backend
