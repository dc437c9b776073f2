/*
 * Runs a real backend on a temporary folder and talks to it over loopback, checking accounts,
 * tokens, stored items, codes, bug reports, HTTP parsing and limits. The fixture starts a server
 * before each test; its helpers go through an HTTP client, while `RawClient` writes bytes directly
 * for requests that are malformed, split or left unfinished. Tests shift the server's clock to
 * make tokens expire, change `m_options` and call `Restart` to apply them, and stop the server
 * before they open its database themselves. Restarting keeps the folder, so whatever must persist
 * is checked across it.
 */
#include "Backend/Server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include "Backend/Secrets.h"
#include "Support/Database.h"
#include "Support/Files.h"
#include "Tests/Common/FullDisk.h"
#include "Tests/Common/TemporaryFolder.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

/// A client that speaks bytes, as a hostile one would.
class RawClient {
public:
    explicit RawClient(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { close(m_socket); }

    /// All of it, unless the server hangs up first.
    void Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            // send may take part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed
            // connection an error and not a signal, and the error is dropped because a server may
            // refuse a request before its body is through; the reply then tells the test what
            // happened.
            const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(sent);
        }
    }
    void StopSending() const { shutdown(m_socket, SHUT_WR); }

    /// What the server sends until that many replies are whole, it hangs up, or nothing has come for that long.
    std::string Receive(std::chrono::milliseconds patience = 5s, std::size_t replies = 1) const {
        std::string received;
        std::array<char, 4096> buffer;
        // The patience starts anew with each chunk, so it limits the silence and not the whole
        // call. A hang-up also makes the socket readable, and recv then gives 0, which is how
        // `m_isClosed` gets set. With `replies` at 0 the loop goes on until silence or a close.
        for (pollfd ready{m_socket, POLLIN, 0}; poll(&ready, 1, static_cast<int>(patience.count())) == 1;) {
            const ssize_t size = recv(m_socket, buffer.data(), buffer.size(), 0);
            if (size <= 0) {
                m_isClosed = true;
                break;
            }
            received.append(buffer.data(), size);
            if (replies > 0 && StatusesOf(received).size() >= replies) break;
        }
        return received;
    }
    bool IsClosed() const { return m_isClosed; }
    bool HasSomethingToRead(std::chrono::milliseconds patience) const {
        // Waits without reading, so the reply stays in the socket and still counts as unread.
        pollfd ready{m_socket, POLLIN, 0};
        return poll(&ready, 1, static_cast<int>(patience.count())) == 1;
    }

    static int StatusOf(std::string_view reply) {
        // The digits follow the nine characters of "HTTP/1.1 ". Anything else gives 0, which
        // callers take for no reply.
        return reply.starts_with("HTTP/1.1 ") ? std::atoi(std::string(reply.substr(9, 3)).c_str()) : 0;
    }

    /// The status of each whole reply, one after another.
    static std::vector<int> StatusesOf(std::string_view replies) {
        std::vector<int> statuses;
        // Walks the replies by their lengths: for a head that ends at 40 and gives a length of 2,
        // the next reply starts at 40 + 4 + 2 = 46. An unfinished reply ends the walk and is not
        // counted.
        while (const int status = StatusOf(replies)) {
            const std::size_t end = replies.find("\r\n\r\n");
            constexpr std::string_view LENGTH = "Content-Length: ";
            const std::size_t length = replies.find(LENGTH);
            // A length that is missing, or found beyond this head, belongs to no whole reply. So
            // an interim answer such as 100 Continue is not counted, and a wait for replies runs
            // on past it.
            if (end == replies.npos || length > end) break;
            const std::size_t size = std::atoi(std::string(replies.substr(length + LENGTH.size(), 12)).c_str());
            if (replies.size() < end + 4 + size) break;
            statuses.push_back(status);
            replies.remove_prefix(end + 4 + size);
        }
        return statuses;
    }

    /// What is left after the whole replies: nothing, unless a reply says it is shorter than it is.
    static std::string_view RestOf(std::string_view replies) {
        for (std::size_t count = StatusesOf(replies).size(); count > 0; --count) {
            const std::size_t end = replies.find("\r\n\r\n");
            constexpr std::string_view LENGTH = "Content-Length: ";
            const std::size_t length = replies.find(LENGTH);
            replies.remove_prefix(end + 4 + std::atoi(std::string(replies.substr(length + LENGTH.size(), 12)).c_str()));
        }
        return replies;
    }

private:
    int m_socket;
    mutable bool m_isClosed = false;
};

class BackendServer : public testing::Test {
protected:
    // Status 0 means that no reply came. A reply that is not JSON leaves `Body` as a discarded
    // value, since parsing is told not to throw.
    struct Answer {
        int Status = 0;
        json Body;
    };

    BackendServer() {
        // A server may hang up on a client that is still sending, and that must not end the tests.
        std::signal(SIGPIPE, SIG_IGN);
        Restart();
    }

    void Restart() {
        // The old server must be gone before a new one opens the same folder. Options that a test
        // has set are kept, apart from those assigned here.
        m_server.reset();
        m_options.Folder = m_folder.Path();
        m_options.ServiceToken = "service";
        // Computed whenever the server asks for the time, so a shift takes effect without a
        // restart. The shift is atomic because a server thread may read it while a test changes
        // it.
        m_options.Now = [this] { return std::chrono::system_clock::now() + m_clockShift.load(); };
        m_options.OnLimitReached = [this](const std::string& notice) {
            // The callbacks may come from a server thread while the test reads the list, hence the
            // lock here and in the getters.
            const std::scoped_lock lock(m_mutex);
            m_notices.push_back(notice);
        };
        m_options.OnError = [this](const std::string& error) {
            const std::scoped_lock lock(m_mutex);
            m_errors.push_back(error);
        };
        m_server.emplace(m_options);
    }

    std::vector<std::string> Notices() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_notices, {});
    }
    std::vector<std::string> Errors() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_errors, {});
    }

    httplib::Client Client(const std::string& token = "") {
        httplib::Client client(m_server->Address());
        // Paths go out exactly as the tests write them. Otherwise the client could encode the
        // escapes in ..%2FX or %zz again, and the server would see something else.
        client.set_url_encode(false);
        client.set_bearer_token_auth(token);
        return client;
    }

    Answer Post(const std::string& path, const std::string& body, const std::string& token = "") {
        const auto result = Client(token).Post(path, body, "application/json");
        return result ? Answer{result->status, json::parse(result->body, nullptr, false)} : Answer{};
    }

    // The same letter gives the same secret on each call, so a letter stands for one device or one
    // account throughout a test.
    static std::string Secret(char letter) { return std::string(40, letter); }
    json SignIn(char device) { return Post("/v1/auth/anonymous", json{{"device", Secret(device)}}.dump()).Body; }
    Answer Refresh(const json& session) {
        return Post("/v1/auth/refresh", json{{"refreshToken", session["refreshToken"]}}.dump());
    }
    // The second letter is an account, sent as the code beside the device's secret. The status is
    // dropped, so a refused sign-in shows as missing fields.
    json SignIn(char device, char account) {
        return Post("/v1/auth/code", json{{"device", Secret(device)}, {"code", Secret(account)}}.dump()).Body;
    }

    static std::string PathOf(const json& session, const std::string& operation) {
        return "/v1/data/projects/p/players/" + session["playerId"].get<std::string>() + "/" + operation;
    }
    int Save(const json& session, const std::string& items) {
        return Post(PathOf(session, "item-batch"), R"({"data": [)" + items + "]}", session["accessToken"]).Status;
    }
    // Asks for the keys A and B, whatever else is stored. When the answer has no items, as on a
    // refusal, the lookup yields null, which differs from the empty object of a player with
    // nothing stored.
    json Load(const json& session) {
        return Post(PathOf(session, "item-query"), R"({"keys": ["A", "B"]})", session["accessToken"]).Body["items"];
    }
    /// The status of a batch that is to be stored only if the player's items are at this revision, and the
    /// revision that its answer gives. With no revision the batch is sent as an older game sends it.
    std::pair<int, std::string> SaveAt(const json& session, const std::string& items,
                                       const std::optional<std::string>& revision) {
        httplib::Headers headers;
        // An empty revision still sends the header, with nothing in it; a missing one leaves the
        // header out.
        if (revision) headers.emplace("If-Match", *revision);
        const auto result =
            Client(session["accessToken"])
                .Post(PathOf(session, "item-batch"), headers, R"({"data": [)" + items + "]}", "application/json");
        return result ? std::pair(result->status, result->get_header_value("ETag")) : std::pair(0, std::string());
    }
    /// The revision that the player's items are at, as a query gives it.
    std::string RevisionOf(const json& session) {
        const auto result =
            Client(session["accessToken"]).Post(PathOf(session, "item-query"), R"({"keys": []})", "application/json");
        return result && result->status == 200 ? result->get_header_value("ETag") : "";
    }

    Tests::TemporaryFolder m_folder;
    std::atomic<std::chrono::seconds> m_clockShift{0s};
    Options m_options;
    std::mutex m_mutex;
    std::vector<std::string> m_notices;
    std::vector<std::string> m_errors;
    // Declared last, so it is destroyed first: its callbacks use the clock, the lock and the lists
    // above.
    std::optional<Server> m_server;
};

constexpr const char* ITEM_A = R"({"key": "A", "value": "1"})";

TEST_F(BackendServer, APlayerFollowsTheAccountAndTheDeviceThatFirstUsedIt) {
    // The new account X gets tied to device a's player. After the restart either of them alone
    // leads there: X from another device, and a without an account.
    const json player = SignIn('a', 'X')["playerId"];
    Restart();
    EXPECT_EQ(SignIn('b', 'X')["playerId"], player);
    EXPECT_EQ(SignIn('a')["playerId"], player);

    // Device c has a game of its own, which signing in to X neither replaces nor merges: without
    // the account, c gets its own game back.
    const json anonymous = SignIn('c')["playerId"];
    EXPECT_NE(anonymous, player);
    EXPECT_EQ(SignIn('c', 'X')["playerId"], player);
    EXPECT_EQ(SignIn('c')["playerId"], anonymous);
    // Here X's secret is sent as a device's. It must not open the account's player, so the two
    // kinds of secret are kept apart.
    EXPECT_NE(SignIn('X')["playerId"], player);

    EXPECT_EQ(SignIn('c', 'Y')["playerId"], anonymous) << "a new account takes over a game that has none";
    EXPECT_NE(SignIn('c', 'Z')["playerId"], anonymous) << "but never another account's";
}

TEST_F(BackendServer, ItemsOutliveTheServerUntilTheyAreDeleted) {
    const json session = SignIn('a');
    const json other = SignIn('b');
    // The value is a quote, é, a zero byte and a backslash, so it comes back changed if any layer
    // cuts text at a zero or escapes it wrongly. The key Unasked is stored but not among those
    // that `Load` asks for.
    ASSERT_EQ(Save(session, R"({"key": "A", "value": "\"é\u0000\\"}, {"key": "Unasked", "value": ""})"), 200);
    ASSERT_EQ(Save(other, ITEM_A), 200);
    Restart();
    EXPECT_EQ(Load(session), json::parse(R"({"A": "\"é\u0000\\"})"));

    EXPECT_EQ(Client(session["accessToken"]).Delete(PathOf(session, "items"))->status, 200);
    EXPECT_EQ(Load(session), json::object());
    EXPECT_EQ(Load(other), json({{"A", "1"}}));
}

TEST_F(BackendServer, ATokenReachesOnlyItsOwnPlayerAndOnlyUntilItExpires) {
    const json session = SignIn('a');
    // The intruder keeps a valid token of its own and swaps the player in the path, so the
    // refusals come from comparing the two and not from a bad token.
    json intruder = SignIn('b');
    intruder["playerId"] = session["playerId"];
    EXPECT_EQ(Save(intruder, ITEM_A), 403);
    EXPECT_EQ(Load(intruder), nullptr);
    EXPECT_EQ(Client(intruder["accessToken"]).Delete(PathOf(session, "items"))->status, 403);

    // An hour is past the access token's life but not the refresh token's, so the session can
    // still be renewed.
    m_clockShift = 1h;
    EXPECT_EQ(Save(session, ITEM_A), 401);
    const json renewed = Post("/v1/auth/refresh", json{{"refreshToken", session["refreshToken"]}}.dump()).Body;
    EXPECT_EQ(Save(renewed, ITEM_A), 200);
    EXPECT_EQ(Post("/v1/auth/refresh", json{{"refreshToken", renewed["accessToken"]}}.dump()).Status, 401);
}

TEST_F(BackendServer, ARefreshTokenIsReplacedOnUseAndLastsOnlyUntilItsSuccessorIsUsed) {
    const json first = SignIn('a');
    // Both `second` and `retried` come from the same token, as it stays usable until a token from
    // one of its successors has been used. Refreshing with `retried` is that use, so `first` gets
    // 401 from then on.
    const Answer second = Refresh(first);
    ASSERT_EQ(second.Status, 200);
    EXPECT_NE(second.Body["refreshToken"], first["refreshToken"]);
    EXPECT_EQ(second.Body["playerId"], first["playerId"]);

    // The answer was lost, or the client was killed before it kept the new token.
    const Answer retried = Refresh(first);
    ASSERT_EQ(retried.Status, 200);
    EXPECT_EQ(Refresh(retried.Body).Status, 200);
    EXPECT_EQ(Refresh(first).Status, 401) << "once a successor's refresh token has been used";
    EXPECT_EQ(Save(second.Body, ITEM_A), 200) << "an answer that came late still counts";

    // The same rule by way of an access token: saving with the renewed one ends the old refresh
    // token, while the renewed refresh token still works.
    const json other = SignIn('b');
    const Answer renewed = Refresh(other);
    EXPECT_EQ(Save(renewed.Body, ITEM_A), 200);
    EXPECT_EQ(Refresh(other).Status, 401) << "once a successor's access token has been used";
    EXPECT_EQ(Refresh(renewed.Body).Status, 200);
}

TEST_F(BackendServer, ARefreshTokenExpiresOnlyWhenItIsNotUsedFor90Days) {
    json session = SignIn('a');
    for (int renewal = 0; renewal < 5; ++renewal) {
        // Five renewals 89 days apart reach 445 days after the sign-in, so the 90 days must run
        // from the latest use and not from the first token.
        m_clockShift = m_clockShift.load() + std::chrono::days(89);
        const Answer renewed = Refresh(session);
        ASSERT_EQ(renewed.Status, 200) << renewal;
        session = renewed.Body;
    }
    m_clockShift = m_clockShift.load() + std::chrono::days(91);
    EXPECT_EQ(Refresh(session).Status, 401);
    EXPECT_EQ(SignIn('a')["playerId"], session["playerId"]) << "the device still leads to the player";
}

TEST_F(BackendServer, NoTokenOutlivesItsLifetimeWhateverTheClockSaidWhenItWasIssued) {
    // A comparison with the expiry alone would keep these tokens valid for ten years once the
    // clock is put right, so the server must also refuse ones issued too far ahead.
    m_clockShift = std::chrono::years(10);
    const json ahead = SignIn('a');
    ASSERT_EQ(Save(ahead, ITEM_A), 200);
    m_clockShift = 0s;
    EXPECT_EQ(Save(ahead, ITEM_A), 401);
    EXPECT_EQ(Refresh(ahead).Status, 401);

    const json session = SignIn('b');
    m_clockShift = -4min;
    EXPECT_EQ(Save(session, ITEM_A), 200) << "a clock that is put back a little locks nobody out";
    EXPECT_EQ(Refresh(session).Status, 200);
}

TEST_F(BackendServer, OpensABackendFromBeforeRefreshTokensWereReplaced) {
    m_server.reset();
    // The -wal and -shm files go too, or SQLite could apply the old journal to the new file of
    // that name.
    for (const char* file : {"backend.db", "backend.db-wal", "backend.db-shm"})
        std::filesystem::remove(m_folder / file);
    {
        // Tables as an older backend would have left them, without a place for a revision or a
        // replaced token. `old` is destroyed at the end of the block, so the file is closed before
        // the server opens it.
        Support::Database old(m_folder / "backend.db", R"sql(
            CREATE TABLE identities(secret_hash TEXT PRIMARY KEY, player TEXT NOT NULL);
            CREATE INDEX identities_by_player ON identities(player);
            CREATE TABLE sessions(
                refresh_hash TEXT PRIMARY KEY, access_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL,
                expiry INTEGER NOT NULL);
            CREATE INDEX sessions_by_player ON sessions(player);
            CREATE TABLE items(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key));
            CREATE TABLE redemptions(player TEXT, code_hash TEXT, PRIMARY KEY(player, code_hash));
        )sql");
        const auto expiry = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() + 30min);
        // Stored secrets are hashes, and a device's is hashed with a prefix. The row has to match
        // what signing in as device a computes later.
        old.Run("INSERT INTO identities VALUES(?, 'old')", {Secrets::Hash("device:" + Secret('a'))});
        old.Run("INSERT INTO sessions VALUES(?, ?, 'old', ?)",
                {Secrets::Hash("refresh"), Secrets::Hash("access"), expiry.time_since_epoch().count()});
        old.Run("INSERT INTO items VALUES('old', 'A', '1')");
    }
    Restart();
    const json session = {{"playerId", "old"}, {"accessToken", "access"}, {"refreshToken", "refresh"}};
    EXPECT_EQ(Load(session), json({{"A", "1"}}));
    const Answer renewed = Refresh(session);
    EXPECT_EQ(renewed.Body["playerId"], "old");
    EXPECT_EQ(Load(renewed.Body), json({{"A", "1"}}));
    EXPECT_EQ(SignIn('a')["playerId"], "old");
    Restart();
    EXPECT_EQ(Load(renewed.Body), json({{"A", "1"}}));

    const std::string revision = RevisionOf(renewed.Body);
    ASSERT_FALSE(revision.empty()) << "the items of an older store have a revision too";
    EXPECT_EQ(SaveAt(renewed.Body, R"({"key": "B", "value": "2"})", revision).first, 200);
    EXPECT_EQ(SaveAt(renewed.Body, ITEM_A, revision).first, 412);
    EXPECT_EQ(Load(renewed.Body), json({{"A", "1"}, {"B", "2"}}));
}

TEST_F(BackendServer, LimitsNewPlayersFromOneAddressAndSaysSoOncePerCrossing) {
    m_options.SignUpsPerMinute = 3;
    Restart();
    const auto signUps = [this](std::string_view devices) {
        std::vector<int> statuses;
        for (const char device : devices) {
            statuses.push_back(Post("/v1/auth/anonymous", json{{"device", Secret(device)}}.dump()).Status);
        }
        return statuses;
    };
    // Six new devices against a limit of three: three get in, three are refused, and the three
    // refusals give one notice.
    EXPECT_THAT(signUps("abcdef"), testing::ElementsAre(200, 200, 200, 429, 429, 429));
    EXPECT_THAT(Notices(), testing::ElementsAre(testing::HasSubstr("BACKEND_SIGN_UPS_PER_MINUTE")));
    EXPECT_THAT(signUps("abc"), testing::Each(200)) << "a player who comes again is no new one";
    EXPECT_EQ(SignIn('a', 'X')["playerId"], SignIn('a')["playerId"]) << "nor one whose account takes over a game";

    m_clockShift = 61s;
    // 61 seconds on, the first three no longer count, so three more get in. The refusal of j is a
    // new crossing and brings a second notice.
    EXPECT_THAT(signUps("ghij"), testing::ElementsAre(200, 200, 200, 429));
    EXPECT_EQ(Notices().size(), 1u) << "once more, after letting new players in again";
}

TEST_F(BackendServer, KeepsNoSecretOnDisk) {
    const json session = SignIn('a', 'X');
    // Stopping the server closes the database, which folds the WAL into the file read below.
    // Finding the player's id in it shows that the session's data has arrived there, without which
    // the missing secrets would prove nothing.
    m_server.reset();
    const std::string stored = *Support::Files::Read(m_folder / "backend.db");
    EXPECT_THAT(stored, testing::HasSubstr(session["playerId"].get<std::string>()));
    for (const json& secret : {json(Secret('a')), json(Secret('X')), session["accessToken"], session["refreshToken"]}) {
        EXPECT_EQ(stored.find(secret.get<std::string>()), std::string::npos);
    }
}

TEST_F(BackendServer, RefusesABadBatchWhole) {
    const json session = SignIn('a');
    // The loop below sends ITEM_A in front of this again, which makes 66 items with 65 different
    // keys.
    std::string tooMany = ITEM_A;
    for (int key = 0; key < 64; ++key) tooMany += fmt::format(R"(, {{"key": "{}", "value": ""}})", key);
    // 87,001 empty objects in one nested array come to some 348 kB. That is small enough to get
    // 400 for its shape and not 413 for its size.
    std::string empties = "[{}";
    for (int object = 0; object < 87'000; ++object) empties += ", {}";
    // A good item stands before each bad one in the request. The refusals separate shape, with
    // 400, from size, with 413, and the check after the loop that A was not stored shows that no
    // part of a batch is kept.
    const std::pair<std::string, int> cases[] = {
        {"{", 400},
        {"7", 400},
        {R"({"key": "B", "value": 7})", 400},
        {R"({"key": "", "value": ""})", 400},
        {std::string(100'000, '[') + std::string(100'000, ']'), 400},
        {empties + "]", 400},
        {R"({"key": "B", "value": ")" + std::string(2 << 20, 'x') + "\"}", 413},
        {std::string(17 << 20, ' ') + ITEM_A, 413},
        {tooMany, 413},
    };
    for (const auto& [item, status] : cases) {
        // Written whole before the answer is read, as a simple client does, even where the answer comes first.
        const std::string body = std::string(R"({"data": [)") + ITEM_A + "," + item + "]}";
        const RawClient client(m_server->Port());
        client.Send(
            fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                        "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                        PathOf(session, "item-batch"), session["accessToken"].get<std::string>(), body.size(), body));
        EXPECT_EQ(RawClient::StatusOf(client.Receive(2s)), status) << item.substr(0, 40);
    }
    EXPECT_EQ(Load(session), json::object());

    // A player's items may take 256 kB in all, which is some twenty times the largest save.
    const auto item = [](const char* key, std::size_t kilobytes) {
        return fmt::format(R"({{"key": "{}", "value": "{}"}})", key, std::string(kilobytes << 10, 'x'));
    };
    // 200 kB and then 100 kB for another key would make 300, over the limit of 256. Replacing A by
    // 100 kB in the same batch as B makes 200, so the old A must be taken off before the sum is
    // checked.
    ASSERT_EQ(Save(session, item("A", 200)), 200);
    EXPECT_EQ(Save(session, item("B", 100)), 413) << "beside those stored already";
    EXPECT_EQ(Save(session, item("A", 100) + "," + item("B", 100)), 200) << "a value that is replaced no longer counts";
    std::string quotes;
    // 256,000 quotes are 512,000 bytes in the request but half as much once decoded, just under
    // the limit of 262,144.
    for (int quote = 0; quote < 250 << 10; ++quote) quotes += R"(\")";
    EXPECT_EQ(Save(SignIn('q'), fmt::format(R"({{"key": "A", "value": "{}"}})", quotes)), 200)
        << "a value of quotes, each escaped, takes twice its length";
}

TEST_F(BackendServer, TakesASaveWithinItsLimitHoweverItIsEscaped) {
    const auto repeat = [](std::string_view unit, std::size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += unit;
        return text;
    };
    // 200 000 bytes as decoded, which escaping makes up to six times larger.
    const std::string texts[] = {repeat("x", 200'000), repeat("é", 200'000), repeat("🐟", 200'000),
                                 repeat("\x01", 200'000)};
    for (const std::string& text : texts) {
        for (const bool isAscii : {false, true}) {
            const json session = SignIn(isAscii ? 'a' : 'b');
            const std::string value = json(text).dump(-1, ' ', isAscii);
            ASSERT_EQ(Save(session, R"({"key": "A", "value": )" + value + "}"), 200)
                << value.size() << " bytes for " << text.size();
            EXPECT_EQ(Load(session)["A"], text);
            ASSERT_EQ(Client(session["accessToken"]).Delete(PathOf(session, "items"))->status, 200);
        }
    }

    const std::string tooLarge = repeat("é", m_options.MaxPlayerBytes + 1);
    for (const bool isAscii : {false, true}) {
        const json session = SignIn('c');
        EXPECT_EQ(Save(session, R"({"key": "A", "value": )" + json(tooLarge).dump(-1, ' ', isAscii) + "}"), 413);
        EXPECT_EQ(Load(session), json::object());
    }
}

TEST_F(BackendServer, NeverReportsASaveThatTheDiskRefusedAndSaysSoOnceASecond) {
    const json session = SignIn('a');
    {
        const Tests::FullDisk fullDisk;
        const auto start = std::chrono::steady_clock::now();
        for (int save = 0; save < 200; ++save) ASSERT_EQ(Save(session, ITEM_A), 507) << save;
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto errors = Errors();
        // One error at once and one more for each second that passed: 200 failures within half a
        // second may give 1.5, so one.
        EXPECT_LE(static_cast<double>(errors.size()), 1 + seconds)
            << "over " << seconds << " s: " << testing::PrintToString(errors);
    }
    EXPECT_EQ(Load(session), json::object());
    EXPECT_EQ(Save(session, ITEM_A), 200);
}

TEST_F(BackendServer, ABatchForARevisionThatIsNoLongerCurrentChangesNothing) {
    const json phone = SignIn('a', 'X');
    const json tablet = SignIn('b', 'X');
    const std::string read = RevisionOf(phone);
    ASSERT_EQ(RevisionOf(tablet), read);

    const auto [status, saved] = SaveAt(phone, ITEM_A, read);
    ASSERT_EQ(status, 200);
    EXPECT_NE(saved, read);
    EXPECT_EQ(RevisionOf(tablet), saved) << "the revision is the player's, whichever device asks";
    // The tablet still names the revision from before the phone's save. It gets 412 without an
    // ETag, and the next checks show that neither the items nor the revision changed.
    EXPECT_EQ(SaveAt(tablet, R"({"key": "B", "value": "2"})", read), std::pair(412, std::string()));
    EXPECT_EQ(Load(phone), json({{"A", "1"}}));
    EXPECT_EQ(RevisionOf(phone), saved);

    // A list that names the current revision, or any; but never a weak one.
    const std::pair<std::string, int> conditions[] = {
        {fmt::format(R"("nothing", {})", saved), 200}, {"*", 200}, {"W/" + saved, 412}, {"", 412}};
    std::string current = saved;
    // The order counts: the first condition names `saved`, which is current until that batch is
    // stored. `current` follows the accepted batches, so after a refusal it must still match what
    // the phone is told.
    for (const auto& [condition, expected] : conditions) {
        const auto [answer, next] = SaveAt(tablet, ITEM_A, condition);
        EXPECT_EQ(answer, expected) << condition;
        if (answer == 200) {
            EXPECT_NE(next, current) << "each batch moves the revision on";
            current = next;
        }
        EXPECT_EQ(RevisionOf(phone), current) << condition;
    }

    const auto [untold, after] = SaveAt(phone, R"({"key": "B", "value": "3"})", std::nullopt);
    EXPECT_EQ(untold, 200) << "a batch that names no revision is taken as before";
    EXPECT_NE(after, current);
    EXPECT_EQ(Load(tablet), json({{"A", "1"}, {"B", "3"}}));

    ASSERT_EQ(Client(phone["accessToken"]).Delete(PathOf(phone, "items"))->status, 200);
    EXPECT_EQ(SaveAt(tablet, ITEM_A, after).first, 412) << "a deletion moves the revision on too";
    EXPECT_EQ(Load(tablet), json::object());
}

TEST_F(BackendServer, RedeemsACodeOncePerPlayerBehindTheServiceToken) {
    // Written after the server has started, so the codes have to be read later than that. This
    // code has a slash, a question mark and a hash in it, which must arrive as part of one path
    // segment.
    Support::Files::Write(m_folder / "codes.json", R"({"../X?Y#Z": {"tokenRewards": "GoldLootbox*1"}})");
    const std::string first = SignIn('a')["playerId"];
    const std::string second = SignIn('b')["playerId"];
    const std::string path = "/api/code/..%2FX%3FY%23Z/";

    // These lines go from token to player to code: 401, 404, then an answer whose body says
    // unknown. Being used up is counted per player, so the second player still succeeds.
    EXPECT_EQ(Post(path + first, "", "wrong").Status, 401);
    EXPECT_EQ(Post(path + "nobody", "", "service").Status, 404);
    EXPECT_EQ(Post("/api/code/OTHER/" + first, "", "service").Body["status"], "unknown");
    EXPECT_EQ(Post(path + first, "", "service").Body,
              json::parse(R"({"status": "success", "rewards": {"tokenRewards": "GoldLootbox*1"}})"));
    EXPECT_EQ(Post(path + first, "", "service").Body["status"], "redeemed");
    EXPECT_EQ(Post(path + second, "", "service").Body["status"], "success");
}

TEST_F(BackendServer, GrantsACodeAgainToItsPlayerUntilTheGameConfirmsIt) {
    Support::Files::Write(m_folder / "codes.json", R"({"GIFT": {"tokenRewards": "GoldLootbox*1"}})");
    const std::string first = SignIn('a')["playerId"];
    const std::string second = SignIn('b')["playerId"];
    // With this in the request a success is provisional: the code is granted again when asked for,
    // even after a restart, until it is confirmed.
    const std::string later = R"({"willConfirm": true})";
    const auto redeem = [&](const std::string& player, const std::string& body) {
        return Post("/api/code/GIFT/" + player, body, "service").Body["status"];
    };
    const auto confirm = [&](const std::string& player, const std::string& token) {
        return Post("/api/code/GIFT/" + player + "/confirm", "", token).Status;
    };

    EXPECT_EQ(redeem(first, later), "success");
    Restart();
    EXPECT_EQ(redeem(first, later), "success");
    EXPECT_EQ(confirm(first, "wrong"), 401);
    EXPECT_EQ(redeem(second, later), "success");
    EXPECT_EQ(confirm(second, "service"), 200);
    EXPECT_EQ(redeem(second, later), "redeemed");
    EXPECT_EQ(redeem(first, later), "success");
    // A game that never confirms has the code used up by the answer that it gets.
    EXPECT_EQ(redeem(first, ""), "success");
    EXPECT_EQ(redeem(first, later), "redeemed");
    // Confirming what is used up already is accepted, so a confirmation may be sent twice.
    EXPECT_EQ(confirm(first, "service"), 200);
    EXPECT_EQ(redeem(first, ""), "redeemed");

    // A value that is no boolean, an object without the field, and no object at all. An empty body
    // is fine, as the calls above show.
    for (const char* body : {R"({"willConfirm": "yes"})", "{}", "true"}) {
        EXPECT_EQ(Post("/api/code/GIFT/" + first, body, "service").Status, 400) << body;
    }
}

TEST_F(BackendServer, TakesTheCodesOfAnOlderStoreAsConfirmed) {
    Support::Files::Write(m_folder / "codes.json", R"({"GIFT": {}, "NEW": {}})");
    const std::string player = SignIn('a')["playerId"];
    // The file must be free before the test alters it. Dropping the table leaves a store that
    // knows redemptions but not whether they were confirmed.
    m_server.reset();
    {
        Support::Database older(m_folder / "backend.db", "");
        older.Run("DROP TABLE unconfirmed_redemptions");
        older.Run("INSERT INTO redemptions VALUES(?, ?)", {player, Secrets::Hash("GIFT")});
    }
    Restart();
    const std::string later = R"({"willConfirm": true})";
    EXPECT_EQ(Post("/api/code/GIFT/" + player, later, "service").Body["status"], "redeemed");
    EXPECT_EQ(Post("/api/code/NEW/" + player, later, "service").Body["status"], "success");
}

TEST_F(BackendServer, KeepsABugReportUnderANameOfItsOwn) {
    // The title is a byte that is no valid UTF-8, which must not stop the report, and the stack
    // trace is empty. What is refused first is a missing screenshot, then one that is not a PNG
    // picture.
    httplib::MultipartFormDataItems form = {
        {"email", "a@b.cd"}, {"type", "bug"}, {"title", "\xff"}, {"message", "Hello"}, {"stacktrace", ""}};
    EXPECT_EQ(Client().Post("/feedback/", form)->status, 400);
    form.push_back({"screenshot", "no picture", "../escape.png", "image/png"});
    EXPECT_EQ(Client().Post("/feedback/", form)->status, 400);
    form.back().content = "\x89PNG\r\n\x1a\npixels";
    EXPECT_EQ(Client().Post("/feedback/", form)->status, 200);

    // The set sorts the paths, so the JSON comes before the picture. Neither may use the file name
    // sent with the form, which points out of the folder.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(m_folder / "reports"), {});
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(json::parse(*Support::Files::Read(*files.begin()))["message"], "Hello");
    EXPECT_EQ(Support::Files::Read(*files.rbegin()), form.back().content);
    EXPECT_FALSE(exists(m_folder / "escape.png"));
}

TEST_F(BackendServer, ReadsAFormPartByPartAndRefusesOneThatIsNotWhole) {
    const auto part = [](std::string_view head, std::string_view text) {
        return fmt::format("--BB\r\n{}\r\n\r\n{}\r\n", head, text);
    };
    const auto named = [&](std::string_view name, std::string_view text) {
        return part(fmt::format("Content-Disposition: form-data; name=\"{}\"", name), text);
    };
    std::string whole;
    // Each field has its own name as its value, so a mix-up of fields would show. Seven parts make
    // up the form, the last being a second email to test which one counts.
    for (const char* name : {"email", "type", "title", "message", "stacktrace"}) whole += named(name, name);
    whole += named("screenshot", "\x89PNG\r\n\x1a\n") + named("email", "second");
    std::string many = whole;
    // Sixteen parts that the form does not know bring it to 23, which is more than is accepted.
    for (int extra = 0; extra < 16; ++extra) many += named(fmt::format("x{}", extra), "");

    const std::pair<std::string, int> cases[] = {
        {whole + "--BB--\r\n", 200},
        {whole, 400},
        {whole + part("Content-Disposition: form-data", "nameless") + "--BB--\r\n", 400},
        {whole + part("Content-Dispositon: form-data; name=\"x\"", "misspelt") + "--BB--\r\n", 400},
        {many + "--BB--\r\n", 400},
        {"--BB\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1", 400},
    };
    for (const auto& [body, status] : cases) {
        const RawClient client(m_server->Port());
        client.Send(
            fmt::format("POST /feedback/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; "
                        "boundary=BB\r\nContent-Length: {}\r\n\r\n{}",
                        body.size(), body));
        EXPECT_EQ(RawClient::StatusOf(client.Receive(2s)), status) << body.substr(body.size() - 60);
    }
    EXPECT_TRUE(SignIn('a').contains("accessToken")) << "the backend is still there";
    std::filesystem::path kept;
    for (const auto& file : std::filesystem::directory_iterator(m_folder / "reports")) {
        if (file.path().extension() == ".json") kept = file.path();
    }
    EXPECT_EQ(json::parse(*Support::Files::Read(kept))["email"], "email") << "of two parts of one name, the first";
}

TEST_F(BackendServer, KeepsEachFieldOfAReportWholeWhereverTheNetworkSplitsIt) {
    // This test sends 252 reports and wants to find them all afterwards, so the limit is put well
    // above that.
    m_options.MaxReports = 10'000;
    Restart();
    const json fields = {
        {"email", "a@b.cd"}, {"type", "bug"}, {"title", "T"}, {"message", "Hello there"}, {"stacktrace", "at main"}};
    const std::string screenshot =
        "\x89PNG\r\n\x1a\n"
        "pixels";
    std::size_t sent = 0;
    for (const std::string& boundary : {std::string("BB"), std::string(70, 'b')}) {
        // Each value, the end of the head before it and the start of the boundary after it.
        std::string body;
        std::vector<std::size_t> splits;
        const auto add = [&](std::string_view partHead, std::string_view value) {
            body += fmt::format("--{}\r\n{}\r\n\r\n", boundary, partHead);
            // Begins eight bytes before the value, which takes in the blank line, and ends five
            // bytes past it. For the type "bug" that gives 3 + 14 = 17 splits, and 126 for the
            // whole form.
            for (std::size_t split = body.size() - 8; split < body.size() + value.size() + 6; ++split) {
                splits.push_back(split);
            }
            body += fmt::format("{}\r\n", value);
        };
        for (const auto& [name, value] : fields.items()) {
            add(fmt::format("Content-Disposition: form-data; name=\"{}\"", name), value.get<std::string>());
        }
        add("Content-Disposition: form-data; name=\"screenshot\"; filename=\"s.png\"\r\nContent-Type: image/png",
            screenshot);
        body += fmt::format("--{}--\r\n", boundary);
        const std::string head = fmt::format(
            "POST /feedback/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary={}\r\n"
            "Content-Length: {}\r\n\r\n",
            boundary, body.size());
        // Many at once, each sent in two pieces far enough apart for the server to read them apart.
        constexpr std::size_t AT_ONCE = 100;
        for (std::size_t first = 0; first < splits.size(); first += AT_ONCE) {
            std::vector<std::pair<std::size_t, std::unique_ptr<RawClient>>> clients;
            for (const std::size_t split : std::span(splits).subspan(first, std::min(AT_ONCE, splits.size() - first))) {
                clients.emplace_back(split, std::make_unique<RawClient>(m_server->Port()));
                clients.back().second->Send(head + body.substr(0, split));
            }
            std::this_thread::sleep_for(50ms);
            // The rest goes out on these connections before a reply is read, so the server has
            // many half-read forms at the same time.
            for (const auto& [split, client] : clients) client->Send(body.substr(split));
            for (const auto& [split, client] : clients) {
                EXPECT_EQ(RawClient::StatusOf(client->Receive()), 200) << boundary.size() << " " << split;
                ++sent;
            }
        }
    }

    std::size_t kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_folder / "reports")) {
        const std::string stored = *Support::Files::Read(file.path());
        if (file.path().extension() == ".png") {
            EXPECT_EQ(stored, screenshot);
            continue;
        }
        EXPECT_EQ(json::parse(stored), fields) << file.path();
        ++kept;
    }
    // As many JSON files as accepted reports means that none has overwritten another.
    EXPECT_EQ(kept, sent);
}

TEST_F(BackendServer, ServesAPageForEachLinkAndNothingElse) {
    // The third page's query holds an escaped script tag, which must not turn up in what is
    // served.
    for (const char* page : {"/", "/kr?rel=game", "/feedback?stacktrace=%3Cscript%3E", "/social/discord"}) {
        const auto result = Client().Get(page);
        EXPECT_EQ(result->status, 200) << page;
        EXPECT_THAT(result->body, testing::Not(testing::HasSubstr("script")));
    }
    EXPECT_EQ(Client().Get("/backend.db")->status, 404);
    EXPECT_EQ(Client().Get("/%zz")->status, 400);
}

TEST_F(BackendServer, ATakenPortFailsTheStartAndTheLibrarySaysWhy) {
    // The copy shares the callbacks, so the failed start reports into `Errors`. The same folder is
    // in use as well, so the message is checked to be sure that the port was the cause.
    Options taken = m_options;
    taken.Port = m_server->Port();
    EXPECT_THROW(Server{taken}, std::runtime_error);
    EXPECT_THAT(Errors(), testing::Contains(
                              testing::AllOf(testing::StartsWith("The HTTP library: "), testing::HasSubstr("in use"))));
}

TEST_F(BackendServer, AnswersRequestsAsClientsExpectAndOnlyThoseThatAreWholeAndPlain) {
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", m_server->Port());
    const std::string signIn = "POST /v1/auth/anonymous HTTP/1.1\r\nContent-Type: application/json\r\n" + host;
    const std::string device = json{{"device", Secret('a')}}.dump();
    // The size of a chunk is given in hex: the JSON has 53 bytes, so the chunk starts with 35.
    const std::string chunked =
        fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", device.size(), device);
    struct Case {
        std::string Request;
        // The expected replies in order. An empty list means that no reply may come.
        std::vector<int> Statuses;
        /// A length that cannot be read is answered by the HTTP library alone, whose 0.9.75 sends that answer's head
        /// twice.
        bool IsLibrarysOwn = false;
    };
    // Where two requests are sent at once, the second status shows whether the server found the
    // start of the next one after the first, even when that was refused and its body had to be
    // skipped. A length beside a chunked encoding gets a single 400 and the request behind it is
    // not answered, because the two disagree on where the body ends. HTTP/1.0 may leave out Host,
    // HTTP/1.1 may not, and a target that names a host counts in place of the header.
    const Case cases[] = {
        {"GET /health HTTP/1.1\r\n" + host + "\r\n", {200}},
        {"GET /health HTTP/1.0\n" + host.substr(0, host.size() - 2) + "\n\n", {200}},
        {"GET /health HTTP/1.0\r\n\r\n", {200}},
        {"GET /health HTTP/1.1\r\n" + host + "\r\nGET /backend.db HTTP/1.1\r\n" + host + "\r\n", {200, 404}},
        {"GET /backend.db HTTP/1.1\r\n" + host + "\r\nGET /health HTTP/1.1\r\n" + host + "\r\n", {404, 200}},
        {"POST /backend.db HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\n{}GET /health HTTP/1.1\r\n" + host + "\r\n",
         {404, 200}},
        {"GET http://rebound.example/health HTTP/1.1\r\n" + host + "\r\nGET /health HTTP/1.1\r\n" + host + "\r\n",
         {421, 200}},
        {fmt::format("GET http://127.0.0.1:{}/health HTTP/1.1\r\nHost: elsewhere\r\n\r\n", m_server->Port()), {200}},
        {"GET http://rebound.example/health HTTP/1.1\r\n" + host + "\r\n", {421}},
        {signIn + fmt::format("Content-Length: {}\r\n\r\n{}", device.size(), device), {200}},
        {signIn + chunked, {200}},
        {signIn + "\r\n", {400}},
        {"GET /health HTTP/1.1\r\n\r\n", {400}},
        {"POST /v1/auth/anonymous HTTP/1.1\r\nContent-Type: application/json\r\n" +
             fmt::format("Content-Length: {}\r\n\r\n{}", device.size(), device),
         {400}},
        {"GET /health HTTP/2\r\n\r\n", {400}},
        {"GET /hea lth HTTP/1.1\r\n" + host + "\r\n", {400}},
        {"GET /he\x01lth HTTP/1.1\r\n" + host + "\r\n", {400}},
        {"GET /%zz HTTP/1.1\r\n" + host + "\r\n", {400}},
        {"GET /health HTTP/1.1\r\nHost : a\r\n\r\n", {400}},
        {"GET /health HTTP/1.1\r\n" + host + "X-A: " + std::string(70'000, 'a') + "\r\n\r\n", {431}},
        {signIn + "Content-Length: -1\r\n\r\n", {400}, true},
        {signIn + "Content-Length: 123456789012345678901234567890\r\n\r\n", {413}, true},
        {signIn + "Content-Length: 16777217\r\n\r\n", {413}},
        {signIn + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}", {400}},
        {signIn + "Content-Length: 2\r\nContent-Encoding: gzip\r\n\r\n{}GET /health HTTP/1.1\r\n" + host + "\r\n",
         {415, 200}},
        {signIn + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}GET /health HTTP/1.1\r\n" + host + "\r\n",
         {400}},
        {"GET /health HTTP/1.1\r\n" + host, {}},
        {signIn + "Content-Length: 10\r\n\r\n{}", {}},
    };
    for (const auto& [request, statuses, isLibrarysOwn] : cases) {
        const RawClient client(m_server->Port());
        client.Send(request);
        // Half a request from a client that has stopped sending is never answered; it is closed once idle.
        if (statuses.empty()) client.StopSending();
        // And whatever follows at once, which must be nothing.
        const std::string received = client.Receive(2s, statuses.size()) + client.Receive(50ms, 0);
        EXPECT_EQ(RawClient::StatusesOf(received), statuses) << request.substr(0, 80);
        // A reply longer than its stated length would leave bytes here, which a client would take
        // for the start of the next reply.
        if (!isLibrarysOwn) EXPECT_EQ(RawClient::RestOf(received), "") << request.substr(0, 80);
    }
    EXPECT_THAT(Errors(), testing::IsEmpty()) << "what clients send amiss is no fault of the backend's";
}

TEST_F(BackendServer, SaysWhenItWillReadTheBodyAndLeavesItOutOfTheAnswerToAHead) {
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", m_server->Port());
    const std::string device = json{{"device", Secret('a')}}.dump();
    const RawClient client(m_server->Port());
    // With Expect the client holds the body back until the server agrees to read it. The capital C
    // must not matter.
    client.Send(
        fmt::format("POST /v1/auth/anonymous HTTP/1.1\r\n{}Content-Type: application/json\r\n"
                    "Expect: 100-Continue\r\nContent-Length: {}\r\n\r\n",
                    host, device.size()));
    // The interim answer has no length, so `Receive` does not count it as a reply and returns
    // after half a second of silence.
    EXPECT_EQ(client.Receive(500ms), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(device);
    const std::string reply = client.Receive();
    EXPECT_EQ(RawClient::StatusOf(reply), 200);
    EXPECT_EQ(json::parse(reply.substr(reply.find("\r\n\r\n")))["playerId"], SignIn('a')["playerId"]);

    const RawClient head(m_server->Port());
    head.Send("HEAD /health HTTP/1.1\r\n" + host + "\r\n");
    // The answer to a HEAD says how long the body would be, which never comes.
    const std::string headReply = head.Receive(500ms);
    EXPECT_THAT(headReply, testing::HasSubstr("\r\nContent-Length: "));
    EXPECT_TRUE(headReply.ends_with("\r\n\r\n")) << headReply;
}

TEST_F(BackendServer, StrangersWithoutATokenTakeNoRoomFromAPlayersSaveOrLoad) {
    const json session = SignIn('a');
    const std::string nobody = "/v1/data/projects/p/players/nobody/";
    // Each as large as its route takes, as the heads of strangers who then send a byte now and then.
    const std::tuple<std::string, std::string, std::size_t, int> strangers[] = {
        {"/feedback/", "multipart/form-data; boundary=BB", 8'725'504, 7},
        {nobody + "item-batch", "application/json", 540'672, 11},
        {nobody + "item-query", "application/json", 24'896, 3},
    };
    std::vector<std::unique_ptr<RawClient>> reports;
    for (const auto& [path, type, length, count] : strangers) {
        for (int stranger = 0; stranger < count; ++stranger) {
            auto client = std::make_unique<RawClient>(m_server->Port());
            // The head announces the full length but a single byte of the body follows, so a
            // server that sets room aside for the body holds it as long as the client waits.
            client->Send(
                fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n-",
                            path, type, length));
            if (path == "/feedback/") {
                // Kept open to the end of the test, so the reports that were admitted still hold
                // their room when the player saves.
                reports.push_back(std::move(client));
            } else {
                EXPECT_EQ(RawClient::StatusOf(client->Receive()), 401) << path << " is refused from its head";
            }
        }
    }
    // Three of the seven get no answer in this time, since the server waits for their bodies, and
    // count as 0.
    const auto refusedReports = std::ranges::count_if(
        reports, [](const auto& client) { return RawClient::StatusOf(client->Receive(300ms)) == 503; });
    EXPECT_EQ(refusedReports, 4) << "reports have room for three at once";

    const std::string value(20 << 10, 'x');
    EXPECT_EQ(Save(session, fmt::format(R"({{"key": "A", "value": "{}"}})", value)), 200);
    EXPECT_EQ(Load(session), json({{"A", value}}));
}

TEST_F(BackendServer, BugReportsShareABudgetOfTheirOwnThatSmallBodiesNeverWaitFor) {
    m_options.MaxReportBytes = 16 << 20;
    Restart();
    // The body begins with two dashes and stops there. 16,777,216 is exactly the 16 MiB now
    // allowed, so one upload may take that much.
    const std::string upload = fmt::format(
        "POST /feedback/ HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: multipart/form-data; boundary=BB\r\n"
        "Content-Length: 16777216\r\n\r\n--",
        m_server->Port());
    std::vector<std::unique_ptr<RawClient>> uploads;
    while (uploads.size() < 2) uploads.push_back(std::make_unique<RawClient>(m_server->Port()));
    for (const auto& client : uploads) client->Send(upload);
    for (const auto& client : uploads) EXPECT_EQ(client->Receive(200ms), "");

    const RawClient refused(m_server->Port());
    refused.Send(upload);
    EXPECT_EQ(RawClient::StatusOf(refused.Receive()), 503);
    EXPECT_EQ(Save(SignIn('a'), fmt::format(R"({{"key": "A", "value": "{}"}})", std::string(100 << 10, 'x'))), 200)
        << "a save has room of its own";

    // Dropping a client closes its connection. The pause gives the server time to notice and
    // release the room, which the next upload then takes.
    uploads.pop_back();
    std::this_thread::sleep_for(200ms);
    const RawClient admitted(m_server->Port());
    admitted.Send(upload);
    EXPECT_EQ(admitted.Receive(200ms), "");
    admitted.Send(std::string((16 << 20) - 2, '-'));
    // Slow under the thread sanitizer, which watches every byte of it.
    EXPECT_EQ(RawClient::StatusOf(admitted.Receive(30s)), 400) << "the form is malformed, but it was read";
}

TEST_F(BackendServer, AnswersWorkThatTheStoreHasDoneWhateverTheBudgetHolds) {
    m_options.MaxPlayerBytes = 40 << 20;
    Restart();
    const json session = SignIn('a');
    const std::string value(2 << 20, 'x');
    ASSERT_EQ(Save(session, fmt::format(R"({{"key": "A", "value": "{}"}})", value)), 200);

    // Another device's save on its way leaves less room than the load's reply will take.
    const RawClient other(m_server->Port());
    // It announces all but 1 MiB of the budget and sends one brace, the doubled one being fmt's
    // way of writing it. The small save below still fits in what is left, but the 2 MiB of the
    // load's reply do not, and it must be answered all the same.
    other.Send(fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nAuthorization: Bearer {}\r\n"
        "Content-Length: {}\r\n\r\n{{",
        PathOf(session, "item-batch"), session["accessToken"].get<std::string>(),
        Server::BODY_BUDGET_BYTES - (1 << 20)));
    ASSERT_EQ(other.Receive(200ms), "");
    EXPECT_EQ(Save(session, fmt::format(R"({{"key": "B", "value": "{}"}})", std::string(100 << 10, 'y'))), 200);
    EXPECT_EQ(Load(session)["A"], value);
}

TEST_F(BackendServer, LargeRepliesThatAreNotReadHoldTheBudgetToo) {
    // Replies this large need a player who may store far more than a game does.
    m_options.MaxPlayerBytes = 32 << 20;
    Restart();
    const json session = SignIn('a');
    std::vector<std::string> keys;
    // Two batches of eight values of 1 MiB, so that a query for all the keys has a reply of more
    // than 16 MiB.
    for (int batch = 0; batch < 2; ++batch) {
        std::string items;
        for (int item = 0; item < 8; ++item) {
            keys.push_back(fmt::format("k{}", keys.size()));
            items += fmt::format(R"({}{{"key": "{}", "value": "{}"}})", item ? "," : "", keys.back(),
                                 std::string(1 << 20, 'x'));
        }
        ASSERT_EQ(Save(session, items), 200);
    }
    const std::string body = json{{"keys", keys}}.dump();
    const std::string query = fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\nAuthorization: "
        "Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
        PathOf(session, "item-query"), m_server->Port(), session["accessToken"].get<std::string>(), body.size(), body);

    std::vector<std::unique_ptr<RawClient>> unread;
    while (unread.size() < 4) {
        unread.push_back(std::make_unique<RawClient>(m_server->Port()));
        unread.back()->Send(query);
        // Waits for the reply to begin before the next query is sent, so the four are admitted one
        // after another and their replies stay unread.
        ASSERT_TRUE(unread.back()->HasSomethingToRead(5s));
    }
    const RawClient refused(m_server->Port());
    refused.Send(query);
    EXPECT_EQ(RawClient::StatusOf(refused.Receive()), 503);
    EXPECT_TRUE(SignIn('b').contains("accessToken"));

    // Replies whose work had been done are held back, not dropped: once read, they arrive whole.
    for (const auto& client : unread) {
        const std::string whole = client->Receive();
        EXPECT_EQ(RawClient::StatusOf(whole), 200) << "its work was done";
        EXPECT_GT(whole.size(), 16u << 20);
    }
}

TEST_F(BackendServer, StopsAtOnceUnderLoadAndKeepsEverySaveItAcknowledged) {
    std::vector<json> sessions;
    for (char device = 'a'; device < 'k'; ++device) sessions.push_back(SignIn(device));
    for (int round = 0; round < 5; ++round) {
        // Each thread writes its own element, and the test reads them after the threads have been
        // joined, so no lock is needed.
        std::vector<int> acknowledged(sessions.size(), 0);
        std::vector<std::jthread> clients;
        for (std::size_t client = 0; client < sessions.size(); ++client) {
            // The address is copied here because the server is destroyed while the threads still
            // run, and they could not ask it then.
            clients.emplace_back([&, client, address = m_server->Address()] {
                httplib::Client http(address);
                http.set_bearer_token_auth(sessions[client]["accessToken"].get<std::string>());
                // Ends when a save is not answered with 200, as happens when the server goes. The
                // number is noted after the answer, so it is the last one acknowledged.
                for (int value = 1;; ++value) {
                    const auto result = http.Post(PathOf(sessions[client], "item-batch"),
                                                  fmt::format(R"({{"data": [{{"key": "A", "value": "{}"}}]}})", value),
                                                  "application/json");
                    if (!result || result->status != 200) return;
                    acknowledged[client] = value;
                }
            });
        }
        std::this_thread::sleep_for(200ms);
        const auto start = std::chrono::steady_clock::now();
        m_server.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        clients.clear();

        Restart();
        for (std::size_t client = 0; client < sessions.size(); ++client) {
            ASSERT_GT(acknowledged[client], 0) << "the load was there";
            // A save that was stored while its reply was being cut off may be newer still.
            EXPECT_GE(std::stoi(Load(sessions[client])["A"].get<std::string>()), acknowledged[client]) << client;
        }
    }
}

TEST_F(BackendServer, IdleClientsHoldUpNoOne) {
    std::vector<std::unique_ptr<RawClient>> idle;
    // These connections send nothing. The last one then makes a request, to show that a connection
    // opened after many idle ones is served too.
    for (int client = 0; client < 300; ++client) idle.push_back(std::make_unique<RawClient>(m_server->Port()));
    idle.back()->Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(SignIn('a').contains("accessToken"));
    EXPECT_EQ(RawClient::StatusOf(idle.back()->Receive(500ms)), 200);
    // Gives a close 100 ms to arrive, as `IsClosed` knows of one only after `Receive` has met it.
    idle.front()->Receive(100ms);
    EXPECT_FALSE(idle.front()->IsClosed()) << "until it has been idle for ten seconds";
}

TEST_F(BackendServer, KeepsThePlayersNewestSessions) {
    std::vector<json> sessions;
    for (int session = 0; session < 40; ++session) sessions.push_back(SignIn('a'));
    for (std::size_t session = 0; session < sessions.size(); ++session) {
        // Of 40 sign-ins by one device the first eight are refused, so 40 - 8 = 32 sessions are
        // kept for a player.
        EXPECT_EQ(Save(sessions[session], ITEM_A), session < 8 ? 401 : 200) << session;
    }
}

} // namespace
} // namespace Backend
