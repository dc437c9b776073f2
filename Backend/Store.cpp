#include "Backend/Store.h"

#include "Backend/Secrets.h"

namespace Backend {
namespace {

constexpr std::size_t PLAYER_ID_BYTES = 14;
constexpr std::int64_t SESSIONS_PER_PLAYER = 32;

constexpr const char* SCHEMA = R"sql(
    CREATE TABLE IF NOT EXISTS identities(secret_hash TEXT PRIMARY KEY, player TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS identities_by_player ON identities(player);
    CREATE TABLE IF NOT EXISTS sessions(
        refresh_hash TEXT PRIMARY KEY, access_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL, expiry INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player);
    CREATE TABLE IF NOT EXISTS items(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key));
    CREATE TABLE IF NOT EXISTS redemptions(player TEXT, code_hash TEXT, PRIMARY KEY(player, code_hash));
    CREATE TABLE IF NOT EXISTS unconfirmed_redemptions(player TEXT, code_hash TEXT, PRIMARY KEY(player, code_hash));
)sql";

std::int64_t Seconds(Store::Time time) { return time.time_since_epoch().count(); }

} // namespace

Store::Store(const std::filesystem::path& file) : m_database(file, SCHEMA) {}

std::string Store::PlayerOf(const std::string& secret) {
    if (auto known = Find("SELECT player FROM identities WHERE secret_hash = ?", {Secrets::Hash(secret)})) {
        return *known;
    }
    std::string playerId = Secrets::Draw(PLAYER_ID_BYTES);
    Link(secret, playerId);
    return playerId;
}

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

Store::Session Store::OpenSession(const std::string& playerId, Time expiry) {
    Session session{playerId, Secrets::Draw(), Secrets::Draw()};
    m_database.Transact([&] {
        m_database.Run(
            "DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE player = ?"
            " ORDER BY expiry DESC LIMIT -1 OFFSET ?)",
            {playerId, SESSIONS_PER_PLAYER - 1});
        m_database.Run(
            "INSERT INTO sessions VALUES(?, ?, ?, ?)",
            {Secrets::Hash(session.RefreshToken), Secrets::Hash(session.AccessToken), playerId, Seconds(expiry)});
    });
    return session;
}

std::optional<Store::Session> Store::RenewSession(const std::string& refreshToken, Time expiry) {
    const std::string accessToken = Secrets::Draw();
    const auto playerId =
        Find("UPDATE sessions SET access_hash = ?, expiry = ? WHERE refresh_hash = ? RETURNING player",
             {Secrets::Hash(accessToken), Seconds(expiry), Secrets::Hash(refreshToken)});
    if (!playerId) return std::nullopt;
    return Session{*playerId, accessToken, refreshToken};
}

std::optional<std::string> Store::Authenticate(const std::string& accessToken, Time now) {
    return Find("SELECT player FROM sessions WHERE access_hash = ? AND expiry > ?",
                {Secrets::Hash(accessToken), Seconds(now)});
}

Store::Items Store::LoadItems(const std::string& playerId) {
    Items items;
    for (const auto& row : m_database.Run("SELECT key, value FROM items WHERE player = ?", {playerId})) {
        items.emplace(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
    }
    return items;
}

void Store::SaveItems(const std::string& playerId, const Items& items) {
    m_database.Transact([&] {
        for (const auto& [key, value] : items) {
            m_database.Run("INSERT OR REPLACE INTO items VALUES(?, ?, ?)", {playerId, key, value});
        }
    });
}

void Store::DeleteItems(const std::string& playerId) {
    m_database.Run("DELETE FROM items WHERE player = ?", {playerId});
}

bool Store::Redeem(const std::string& playerId, const std::string& code, bool willConfirm) {
    const std::string codeHash = Secrets::Hash(code);
    bool mayHave = false;
    m_database.Transact([&] {
        const bool isNew =
            Find("INSERT OR IGNORE INTO redemptions VALUES(?, ?) RETURNING player", {playerId, codeHash}).has_value();
        mayHave = isNew || Find("SELECT player FROM unconfirmed_redemptions WHERE player = ? AND code_hash = ?",
                                {playerId, codeHash})
                               .has_value();
        if (!mayHave) return;
        if (willConfirm) {
            m_database.Run("INSERT OR IGNORE INTO unconfirmed_redemptions VALUES(?, ?)", {playerId, codeHash});
        } else {
            ConfirmRedemption(playerId, code);
        }
    });
    return mayHave;
}

void Store::ConfirmRedemption(const std::string& playerId, const std::string& code) {
    m_database.Run("DELETE FROM unconfirmed_redemptions WHERE player = ? AND code_hash = ?",
                   {playerId, Secrets::Hash(code)});
}

std::optional<std::string> Store::Find(std::string_view sql,
                                       std::initializer_list<Support::Database::Value> parameters) {
    const auto rows = m_database.Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::get<std::string>(rows[0][0]);
}

} // namespace Backend
