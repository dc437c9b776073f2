#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "Backend/Message.h"
#include "Backend/Options.h"
#include "Backend/Store.h"

namespace Backend {

/// The limits that keep strangers from filling the disk. Each refuses with a Refusal, and tells the operator when it
/// begins to refuse, but not again until it has let a request through.
class Limits {
public:
    explicit Limits(const Options& options);

    /// Counts a new player from this address, unless there have been as many in the last minute as there may be
    /// (429) or the backend holds as many players as it may (507).
    void AdmitSignUp(const std::string& address, std::int64_t players, Store::Time now);

    /// Unless the reports kept already and this one would together take more than they may (507).
    void AdmitReport(std::uintmax_t keptBytes, std::uintmax_t reportBytes);

private:
    struct Address {
        std::deque<Store::Time> SignUps; ///< Those of the last minute, the oldest first.
        bool IsRefused = false;
    };

    /// Throws unless `isWithin`, and remembers whether the limit has said so since it last let a request through.
    void Apply(bool isWithin, bool& isRefusing, Status status, const std::string& reason, const std::string& notice);
    void Forget(Store::Time now);

    int m_signUpsPerMinute;
    std::int64_t m_maxPlayers;
    std::uintmax_t m_maxReportsBytes;
    std::function<void(const std::string&)> m_onLimitReached;

    std::map<std::string, Address> m_addresses;
    Store::Time m_forgotten;
    bool m_isFull = false;
    bool m_areReportsFull = false;
};

} // namespace Backend
