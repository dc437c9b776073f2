#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "Backend/LiveSessions.h"
#include "Support/Database.h"

namespace Backend {

/// Everything the backend knows about players. Each change is on the disk when its call returns, and secrets are
/// kept only as hashes. No token lets anyone in for longer than its lifetime from now, whatever the clock said when
/// it was issued. One thread uses it, but for Holder.
class Store {
public:
    using Items = std::map<std::string, std::string>;
    using Time = std::chrono::sys_seconds;

    struct Session {
        std::string PlayerId;
        std::string AccessToken;
        std::string RefreshToken;
    };

    /// Tokens last as long as given, and a refresh token is replaced each time it is used.
    Store(const std::filesystem::path& file, std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime,
          Time now);

    /// The player whom this secret stands for.
    std::optional<std::string> FindPlayer(const std::string& secret);
    /// A new player, whom this secret stands for.
    std::string AddPlayer(const std::string& secret);
    std::int64_t PlayerCount();

    /// The player whom this secret, and no other, stands for.
    std::optional<std::string> PlayerKnownOnlyBy(const std::string& secret);
    /// Lets a second secret stand for the player, unless it already stands for someone.
    void Link(const std::string& secret, const std::string& playerId);

    bool HasPlayer(const std::string& playerId);

    Session OpenSession(const std::string& playerId, Time now);

    /// Gives the session new tokens in place of the refresh token. Until one of them is used, the old refresh token
    /// still opens a session: the answer that carried them may never have arrived.
    std::optional<Session> RenewSession(const std::string& refreshToken, Time now);

    /// The player whom the token lets in at this time.
    std::optional<std::string> Authenticate(const std::string& accessToken, Time now);
    /// The same from the sessions in memory, on any thread, while this thread may be changing them.
    std::optional<std::string> Holder(std::string_view accessToken, Time now) const {
        return m_live.Holder(accessToken, now);
    }

    Items LoadItems(const std::string& playerId);
    /// Counts the changes to the player's items: each save and each deletion gives a higher one. Zero before the first.
    std::int64_t Revision(const std::string& playerId);

    /// Stores all of them or none. Returns the revision that they make.
    std::int64_t SaveItems(const std::string& playerId, const Items& items);
    void DeleteItems(const std::string& playerId);

    /// Whether the player may have the code's rewards: the code is new to them, or they were given its rewards
    /// before and their game has not confirmed that it keeps them. Unless the game will confirm, the code is now used.
    bool Redeem(const std::string& playerId, const std::string& code, bool willConfirm);
    /// The player's game keeps the code's rewards, so they are never given again.
    void ConfirmRedemption(const std::string& playerId, const std::string& code);

    /// Writes the whole store back to its file, which has been deleted or moved away while it was open, so that its
    /// players keep their ids, their saves and the codes they have used.
    void WriteBack() { m_database.WriteBack(); }

private:
    /// The first column of the statement's first row.
    std::optional<std::string> Find(std::string_view sql, std::initializer_list<Support::Database::Value> parameters);

    Session AddSession(const std::string& playerId, Time now, const std::string& previousHash,
                       std::int64_t previousExpiry);
    /// A client has shown that it holds the tokens that replaced this refresh token, which then lets nobody in.
    void ForgetPrevious(const std::string& previousHash);
    /// The player's next revision, within a transaction that changes their items.
    std::int64_t NextRevision(const std::string& playerId);
    /// Brings the sessions of a file from before refresh tokens were replaced up to date.
    void Migrate();

    Support::Database m_database;
    std::chrono::seconds m_accessLifetime;
    std::chrono::seconds m_refreshLifetime;
    LiveSessions m_live;
};

} // namespace Backend
