/*
 * Decides whether a sign-up or a bug report may go ahead. Both kinds pass through Apply, which
 * throws a Refusal at a limit and notifies the operator only when a run of refusals begins.
 * Sign-ups are counted by address over a sliding minute, and Forget clears out idle addresses.
 * Nothing here locks, so calls on one Limits must not overlap.
 */
#include "Backend/Limits.h"

#include <fmt/format.h>

namespace Backend {
namespace {

constexpr std::chrono::minutes WINDOW(1);
constexpr double MEGABYTE = 1 << 20;

} // namespace

Limits::Limits(const Options& options)
    : m_signUpsPerMinute(options.SignUpsPerMinute),
      m_maxPlayers(options.MaxPlayers),
      m_maxReportsBytes(options.MaxReportsBytes),
      m_onLimitReached(options.OnLimitReached) {}

void Limits::AdmitSignUp(const std::string& address, std::int64_t players, Store::Time now) {
    // Must come before the reference below is taken, since it may erase this very address's entry.
    Forget(now);
    Address& from = m_addresses[address];
    // After the clock has been put back, a sign-up "in the future" no longer tells how recent it is.
    std::erase_if(from.SignUps, [now](Store::Time time) { return time <= now - WINDOW || time > now; });

    const auto count = static_cast<std::ptrdiff_t>(from.SignUps.size());
    // With a limit of 2 and sign-ups at 0:10 and 0:20, one at 1:09 is refused; at 1:10 the first
    // is exactly a minute old and no longer counts, so it is admitted.
    Apply(count < m_signUpsPerMinute, from.IsRefused, Status::TooManyRequests,
          "Too many new players have come from this address; try again in a minute.",
          fmt::format("New players from {} are refused: {} came within a minute, as many as "
                      "BACKEND_SIGN_UPS_PER_MINUTE allows.",
                      address, count));
    Apply(players < m_maxPlayers, m_isFull, Status::InsufficientStorage, "The backend takes no new players.",
          fmt::format("New players are refused: the backend holds {}, as many as BACKEND_PLAYERS allows.", players));
    // Reached only if neither limit threw. Refused attempts are not counted, so trying again does
    // not lengthen the wait.
    from.SignUps.push_back(now);
}

void Limits::AdmitReport(std::uintmax_t keptBytes, std::uintmax_t reportBytes) {
    // A report that fills the space exactly still fits. The notice gives only what is kept, so it
    // can show less than the limit: 99.5 MB kept of 100.0 refuses a report of 1 MB.
    Apply(keptBytes + reportBytes <= m_maxReportsBytes, m_areReportsFull, Status::InsufficientStorage,
          "The backend has no room for another bug report.",
          fmt::format("Bug reports are refused: those kept take {:.1f} MB, and BACKEND_REPORTS_MB allows {:.1f} MB.",
                      static_cast<double>(keptBytes) / MEGABYTE, static_cast<double>(m_maxReportsBytes) / MEGABYTE));
}

void Limits::Apply(bool isWithin, bool& isRefusing, Status status, const std::string& reason,
                   const std::string& notice) {
    if (isWithin) {
        isRefusing = false;
        return;
    }
    // The exchange sets the flag and gives its old value, so only the first refusal after an
    // admitted request notifies.
    if (!std::exchange(isRefusing, true)) m_onLimitReached(notice);
    throw Refusal(status, reason);
}

/// An address with no sign-up in the last minute is as good as new, and its entry goes.
void Limits::Forget(Store::Time now) {
    if (now - m_forgotten < WINDOW && now >= m_forgotten) return;
    m_forgotten = now;
    std::erase_if(m_addresses, [now](const auto& entry) {
        const auto& signUps = entry.second.SignUps;
        return signUps.empty() || signUps.back() <= now - WINDOW || signUps.back() > now;
    });
}

} // namespace Backend
