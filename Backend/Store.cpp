/*
 * Keeps identities, sessions, items and code redemptions in an SQLite file, with the access tokens
 * mirrored in m_live. Secrets, tokens and codes go through Secrets::Hash before they reach a
 * statement. A session starts in AddSession, gets new tokens in RenewSession and is looked up by
 * Authenticate. Session changes go to the database first and to m_live after the transaction, so a
 * failed write leaves the memory as it was. Changes that need several statements run inside
 * Transact.
 */
#include "Backend/Store.h"

#include "Backend/Secrets.h"

namespace Backend {
namespace {

constexpr std::size_t PLAYER_ID_BYTES = 14;
// AddSession makes room before it inserts, so a player has at most this many rows in sessions
// afterwards.
constexpr std::int64_t SESSIONS_PER_PLAYER = 32;

// Several secrets may stand for one player, but a secret has one row and so one player. An empty
// previous_hash means that the session has no replaced token that still works. IF NOT EXISTS
// leaves an older sessions table without its newer columns, which Migrate adds.
constexpr const char* SCHEMA = R"sql(
    CREATE TABLE IF NOT EXISTS identities(secret_hash TEXT PRIMARY KEY, player TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS identities_by_player ON identities(player);
    CREATE TABLE IF NOT EXISTS sessions(
        refresh_hash TEXT PRIMARY KEY, access_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL, expiry INTEGER NOT NULL,
        refresh_expiry INTEGER NOT NULL DEFAULT 0, previous_hash TEXT NOT NULL DEFAULT '',
        previous_expiry INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player);
    CREATE TABLE IF NOT EXISTS items(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key));
    CREATE TABLE IF NOT EXISTS revisions(player TEXT PRIMARY KEY, revision INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS redemptions(player TEXT, code_hash TEXT, PRIMARY KEY(player, code_hash));
    CREATE TABLE IF NOT EXISTS unconfirmed_redemptions(player TEXT, code_hash TEXT, PRIMARY KEY(player, code_hash));
)sql";

// The unit of the expiry columns: whole seconds since 1970.
std::int64_t Seconds(Store::Time time) { return time.time_since_epoch().count(); }

} // namespace

Store::Store(const std::filesystem::path& file, std::chrono::seconds accessLifetime,
             std::chrono::seconds refreshLifetime, Time now)
    : m_database(file, SCHEMA),
      m_accessLifetime(accessLifetime),
      m_refreshLifetime(refreshLifetime),
      m_live(accessLifetime) {
    Migrate();
    // Sessions that ran out less than one access lifetime ago are loaded too. With a lifetime of
    // 3600 and `now` at 10000, an expiry of 6401 is loaded and one of 6400 is not.
    for (auto& row : m_database.Run("SELECT access_hash, player, expiry FROM sessions WHERE expiry > ?",
                                    {Seconds(now - accessLifetime)})) {
        m_live.Add(std::get<std::string>(std::move(row[0])), std::get<std::string>(std::move(row[1])),
                   std::get<std::int64_t>(row[2]), now);
    }
}

std::optional<std::string> Store::FindPlayer(const std::string& secret) {
    return Find("SELECT player FROM identities WHERE secret_hash = ?", {Secrets::Hash(secret)});
}

// The secret must not stand for anyone yet: Link would ignore it, and the id returned here would
// have no row.
std::string Store::AddPlayer(const std::string& secret) {
    std::string playerId = Secrets::Draw(PLAYER_ID_BYTES);
    Link(secret, playerId);
    return playerId;
}

// DISTINCT, because a player with two linked secrets has two rows.
std::int64_t Store::PlayerCount() {
    return std::get<std::int64_t>(m_database.Run("SELECT COUNT(DISTINCT player) FROM identities").at(0).at(0));
}

// The inner query finds the player and the outer one counts all their secrets. With two secrets
// the count is 2 and nothing comes back; an unknown secret matches no row at all.
std::optional<std::string> Store::PlayerKnownOnlyBy(const std::string& secret) {
    return Find(
        "SELECT player FROM identities WHERE player = (SELECT player FROM identities WHERE secret_hash = ?)"
        " GROUP BY player HAVING COUNT(*) = 1",
        {Secrets::Hash(secret)});
}

void Store::Link(const std::string& secret, const std::string& playerId) {
    m_database.Run("INSERT OR IGNORE INTO identities VALUES(?, ?)", {Secrets::Hash(secret), playerId});
}

bool Store::HasPlayer(const std::string& playerId) {
    return Find("SELECT player FROM identities WHERE player = ? LIMIT 1", {playerId}).has_value();
}

Store::Session Store::OpenSession(const std::string& playerId, Time now) { return AddSession(playerId, now, "", 0); }

// First tries to swap the tokens of the session that holds this refresh token, in its own row. If
// there is none, the token may be one already replaced whose successors are unused, and then a
// further session opens beside the first.
std::optional<Store::Session> Store::RenewSession(const std::string& refreshToken, Time now) {
    const std::string hash = Secrets::Hash(refreshToken);
    const auto [earliest, latest] = LiveSessions::ValidExpiries(now, m_refreshLifetime);
    Session session{"", Secrets::Draw(), Secrets::Draw()};
    std::optional<std::string> playerId;
    std::string replacedAccessHash;
    m_database.Transact([&] {
        // Using this token proves that it arrived, so the one before it is forgotten in whichever
        // sessions name it. Say A was renewed to B, and A was used again, which opened C: both
        // rows name A, and using B clears it from both. It has to run before the UPDATE, which
        // overwrites previous_hash in this row.
        ForgetPrevious(Find("SELECT previous_hash FROM sessions WHERE refresh_hash = ?", {hash}).value_or(""));
        // Read before the UPDATE replaces it, since m_live needs the old hash to drop the old
        // access token.
        replacedAccessHash = Find("SELECT access_hash FROM sessions WHERE refresh_hash = ?", {hash}).value_or("");
        // Returns no row when the token is unknown or its expiry is outside the window, and
        // playerId then stays empty.
        playerId = Find(
            "UPDATE sessions SET previous_hash = refresh_hash, previous_expiry = refresh_expiry, refresh_hash = ?,"
            " access_hash = ?, expiry = ?, refresh_expiry = ?"
            " WHERE refresh_hash = ? AND refresh_expiry > ? AND refresh_expiry <= ? RETURNING player",
            {Secrets::Hash(session.RefreshToken), Secrets::Hash(session.AccessToken), Seconds(now + m_accessLifetime),
             Seconds(now + m_refreshLifetime), hash, earliest, latest});
    });
    if (playerId) {
        m_live.Remove(replacedAccessHash);
        m_live.Add(Secrets::Hash(session.AccessToken), *playerId, Seconds(now + m_accessLifetime), now);
        session.PlayerId = *playerId;
        return session;
    }

    // The answer that carried its successors may have been lost. They stay valid, for it may also just be late.
    const auto replaced = m_database.Run(
        "SELECT player, previous_expiry FROM sessions WHERE previous_hash = ? AND previous_expiry > ?"
        " AND previous_expiry <= ? LIMIT 1",
        {hash, earliest, latest});
    if (replaced.empty()) return std::nullopt;
    // The new session names the same old token with its original expiry, so using that token
    // repeatedly never prolongs it.
    return AddSession(std::get<std::string>(replaced[0][0]), now, hash, std::get<std::int64_t>(replaced[0][1]));
}

// Reads the table rather than m_live, and may write: a client that shows the new access token has
// received its tokens, so the refresh token they replaced stops working.
std::optional<std::string> Store::Authenticate(const std::string& accessToken, Time now) {
    const auto [earliest, latest] = LiveSessions::ValidExpiries(now, m_accessLifetime);
    const auto rows = m_database.Run(
        "SELECT player, previous_hash FROM sessions WHERE access_hash = ? AND expiry > ? AND expiry <= ?",
        {Secrets::Hash(accessToken), earliest, latest});
    if (rows.empty()) return std::nullopt;
    ForgetPrevious(std::get<std::string>(rows[0][1]));
    return std::get<std::string>(rows[0][0]);
}

Store::Items Store::LoadItems(const std::string& playerId) {
    Items items;
    for (const auto& row : m_database.Run("SELECT key, value FROM items WHERE player = ?", {playerId})) {
        items.emplace(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
    }
    return items;
}

std::int64_t Store::Revision(const std::string& playerId) {
    const auto rows = m_database.Run("SELECT revision FROM revisions WHERE player = ?", {playerId});
    return rows.empty() ? 0 : std::get<std::int64_t>(rows[0][0]);
}

// Replaces the given keys and leaves the player's other keys as they are. Even an empty map raises
// the revision.
std::int64_t Store::SaveItems(const std::string& playerId, const Items& items) {
    std::int64_t revision = 0;
    m_database.Transact([&] {
        for (const auto& [key, value] : items) {
            m_database.Run("INSERT OR REPLACE INTO items VALUES(?, ?, ?)", {playerId, key, value});
        }
        // In the same transaction as the items, so that neither changes without the other.
        revision = NextRevision(playerId);
    });
    return revision;
}

void Store::DeleteItems(const std::string& playerId) {
    // The revision stays, and moves on: a device that read the deleted items must not write over the new game.
    m_database.Transact([&] {
        m_database.Run("DELETE FROM items WHERE player = ?", {playerId});
        NextRevision(playerId);
    });
}

// A row in redemptions means that the code was given out; a row in unconfirmed_redemptions keeps
// it available. With willConfirm, a first call and a repeated one both return true until
// ConfirmRedemption, after which the answer is false. Without it, the second call already returns
// false.
bool Store::Redeem(const std::string& playerId, const std::string& code, bool willConfirm) {
    const std::string codeHash = Secrets::Hash(code);
    bool mayHave = false;
    m_database.Transact([&] {
        // RETURNING yields a row only if one was inserted, so an ignored duplicate counts as not
        // new.
        const bool isNew =
            Find("INSERT OR IGNORE INTO redemptions VALUES(?, ?) RETURNING player", {playerId, codeHash}).has_value();
        mayHave = isNew || Find("SELECT player FROM unconfirmed_redemptions WHERE player = ? AND code_hash = ?",
                                {playerId, codeHash})
                               .has_value();
        // Leaves the lambda, not Redeem.
        if (!mayHave) return;
        if (willConfirm) {
            m_database.Run("INSERT OR IGNORE INTO unconfirmed_redemptions VALUES(?, ?)", {playerId, codeHash});
        } else {
            // Clears the mark that an earlier call with willConfirm may have left.
            ConfirmRedemption(playerId, code);
        }
    });
    return mayHave;
}

// The row in redemptions stays, and it is what makes Redeem refuse the code from now on.
void Store::ConfirmRedemption(const std::string& playerId, const std::string& code) {
    m_database.Run("DELETE FROM unconfirmed_redemptions WHERE player = ? AND code_hash = ?",
                   {playerId, Secrets::Hash(code)});
}

Store::Session Store::AddSession(const std::string& playerId, Time now, const std::string& previousHash,
                                 std::int64_t previousExpiry) {
    Session session{playerId, Secrets::Draw(), Secrets::Draw()};
    std::vector<Support::Database::Row> dropped;
    m_database.Transact([&] {
        // Keeps the 31 sessions that expire last, the newer row winning a tie, and the insert
        // below makes 32. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
        dropped = m_database.Run(
            "DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE player = ?"
            " ORDER BY expiry DESC, rowid DESC LIMIT -1 OFFSET ?) RETURNING access_hash",
            {playerId, SESSIONS_PER_PLAYER - 1});
        m_database.Run(
            "INSERT INTO sessions(refresh_hash, access_hash, player, expiry, refresh_expiry, previous_hash,"
            " previous_expiry) VALUES(?, ?, ?, ?, ?, ?, ?)",
            {Secrets::Hash(session.RefreshToken), Secrets::Hash(session.AccessToken), playerId,
             Seconds(now + m_accessLifetime), Seconds(now + m_refreshLifetime), previousHash, previousExpiry});
    });
    // The dropped sessions must leave m_live too, or their access tokens would remain in memory
    // without a row.
    for (const auto& row : dropped) m_live.Remove(std::get<std::string>(row[0]));
    m_live.Add(Secrets::Hash(session.AccessToken), playerId, Seconds(now + m_accessLifetime), now);
    return session;
}

void Store::ForgetPrevious(const std::string& previousHash) {
    // Written only when there is something to forget, so that most requests cost no commit.
    if (!previousHash.empty())
        m_database.Run("UPDATE sessions SET previous_hash = '' WHERE previous_hash = ?", {previousHash});
}

// The first change inserts 1 and later ones add 1. Either way the statement returns a row, so
// at(0) finds one.
std::int64_t Store::NextRevision(const std::string& playerId) {
    return std::get<std::int64_t>(
        m_database
            .Run("INSERT INTO revisions VALUES(?, 1) ON CONFLICT(player) DO UPDATE SET revision = revision + 1"
                 " RETURNING revision",
                 {playerId})
            .at(0)
            .at(0));
}

void Store::Migrate() {
    m_database.Transact([&] {
        const auto columns = m_database.Run("SELECT name FROM pragma_table_info('sessions')");
        // This one column stands for all three: they are added in one transaction.
        if (std::ranges::find(columns, Support::Database::Row{"refresh_expiry"}) == columns.end()) {
            // Such a refresh token never expired. A game that is running renews it before its access token expires.
            m_database.Run("ALTER TABLE sessions ADD COLUMN refresh_expiry INTEGER NOT NULL DEFAULT 0");
            m_database.Run("ALTER TABLE sessions ADD COLUMN previous_hash TEXT NOT NULL DEFAULT ''");
            m_database.Run("ALTER TABLE sessions ADD COLUMN previous_expiry INTEGER NOT NULL DEFAULT 0");
            // Otherwise the old sessions would keep the default 0, an expiry in 1970.
            m_database.Run("UPDATE sessions SET refresh_expiry = expiry");
        }
        // Not part of SCHEMA, because an older file has no previous_hash column until the step
        // above.
        m_database.Run("CREATE INDEX IF NOT EXISTS sessions_by_previous ON sessions(previous_hash)");
    });
}

// The first column must be text, as std::get throws at any other type. Also serves writing
// statements, whose RETURNING row tells whether they changed anything.
std::optional<std::string> Store::Find(std::string_view sql,
                                       std::initializer_list<Support::Database::Value> parameters) {
    const auto rows = m_database.Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::get<std::string>(rows[0][0]);
}

} // namespace Backend
