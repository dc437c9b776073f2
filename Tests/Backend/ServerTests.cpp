#include "Backend/Server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Backend/Secrets.h"
#include "Support/Database.h"
#include "Support/Files.h"
#include "Tests/Common/FullDisk.h"
#include "Tests/Common/TemporaryFolder.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class BackendServer : public testing::Test {
protected:
    struct Answer {
        int Status = 0;
        json Body;
    };

    BackendServer() { Restart(); }

    void Restart() {
        m_server.reset();
        m_server.emplace(Options{.Folder = m_folder.Path(), .ServiceToken = "service", .Now = [this] {
                                     return std::chrono::system_clock::now() + m_clockShift.load();
                                 }});
    }

    httplib::Client Client(const std::string& token = "") {
        httplib::Client client(m_server->Address());
        client.set_url_encode(false);
        client.set_bearer_token_auth(token);
        return client;
    }

    Answer Post(const std::string& path, const std::string& body, const std::string& token = "") {
        const auto result = Client(token).Post(path, body, "application/json");
        return result ? Answer{result->status, json::parse(result->body, nullptr, false)} : Answer{};
    }

    static std::string Secret(char letter) { return std::string(40, letter); }
    json SignIn(char device) { return Post("/v1/auth/anonymous", json{{"device", Secret(device)}}.dump()).Body; }
    json SignIn(char device, char account) {
        return Post("/v1/auth/code", json{{"device", Secret(device)}, {"code", Secret(account)}}.dump()).Body;
    }

    static std::string PathOf(const json& session, const std::string& operation) {
        return "/v1/data/projects/p/players/" + session["playerId"].get<std::string>() + "/" + operation;
    }
    int Save(const json& session, const std::string& items) {
        return Post(PathOf(session, "item-batch"), R"({"data": [)" + items + "]}", session["accessToken"]).Status;
    }
    json Load(const json& session) {
        return Post(PathOf(session, "item-query"), R"({"keys": ["A", "B"]})", session["accessToken"]).Body["items"];
    }

    Tests::TemporaryFolder m_folder;
    std::atomic<std::chrono::seconds> m_clockShift{0s};
    std::optional<Server> m_server;
};

constexpr const char* ITEM_A = R"({"key": "A", "value": "1"})";

TEST_F(BackendServer, APlayerFollowsTheAccountAndTheDeviceThatFirstUsedIt) {
    const json player = SignIn('a', 'X')["playerId"];
    Restart();
    EXPECT_EQ(SignIn('b', 'X')["playerId"], player);
    EXPECT_EQ(SignIn('a')["playerId"], player);

    const json anonymous = SignIn('c')["playerId"];
    EXPECT_NE(anonymous, player);
    EXPECT_EQ(SignIn('c', 'X')["playerId"], player);
    EXPECT_EQ(SignIn('c')["playerId"], anonymous);
    EXPECT_NE(SignIn('X')["playerId"], player);

    EXPECT_EQ(SignIn('c', 'Y')["playerId"], anonymous) << "a new account takes over a game that has none";
    EXPECT_NE(SignIn('c', 'Z')["playerId"], anonymous) << "but never another account's";
}

TEST_F(BackendServer, ItemsOutliveTheServerUntilTheyAreDeleted) {
    const json session = SignIn('a');
    const json other = SignIn('b');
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
    json intruder = SignIn('b');
    intruder["playerId"] = session["playerId"];
    EXPECT_EQ(Save(intruder, ITEM_A), 403);
    EXPECT_EQ(Load(intruder), nullptr);
    EXPECT_EQ(Client(intruder["accessToken"]).Delete(PathOf(session, "items"))->status, 403);

    m_clockShift = 1h;
    EXPECT_EQ(Save(session, ITEM_A), 401);
    const json renewed = Post("/v1/auth/refresh", json{{"refreshToken", session["refreshToken"]}}.dump()).Body;
    EXPECT_EQ(Save(renewed, ITEM_A), 200);
    EXPECT_EQ(Post("/v1/auth/refresh", json{{"refreshToken", renewed["accessToken"]}}.dump()).Status, 401);
}

TEST_F(BackendServer, KeepsNoSecretOnDisk) {
    const json session = SignIn('a', 'X');
    m_server.reset();
    const std::string stored = *Support::Files::Read(m_folder / "backend.db");
    EXPECT_THAT(stored, testing::HasSubstr(session["playerId"].get<std::string>()));
    for (const json& secret : {json(Secret('a')), json(Secret('X')), session["accessToken"], session["refreshToken"]}) {
        EXPECT_EQ(stored.find(secret.get<std::string>()), std::string::npos);
    }
}

TEST_F(BackendServer, RefusesABadBatchWhole) {
    const json session = SignIn('a');
    std::string tooMany = ITEM_A;
    for (int key = 0; key < 64; ++key) tooMany += fmt::format(R"(, {{"key": "{}", "value": ""}})", key);
    const std::pair<std::string, int> cases[] = {
        {"{", 400},
        {"7", 400},
        {R"({"key": "B", "value": 7})", 400},
        {R"({"key": "", "value": ""})", 400},
        {std::string(100'000, '[') + std::string(100'000, ']'), 400},
        {R"({"key": "B", "value": ")" + std::string(2 << 20, 'x') + "\"}", 413},
        {std::string(17 << 20, ' ') + ITEM_A, 413},
        {tooMany, 413},
    };
    for (const auto& [item, status] : cases) {
        EXPECT_EQ(Save(session, ITEM_A + ("," + item)), status) << item.substr(0, 40);
    }
    EXPECT_EQ(Load(session), json::object());
}

TEST_F(BackendServer, NeverReportsASaveThatTheDiskRefused) {
    const json session = SignIn('a');
    {
        const Tests::FullDisk fullDisk;
        EXPECT_EQ(Save(session, ITEM_A), 500);
    }
    EXPECT_EQ(Load(session), json::object());
    EXPECT_EQ(Save(session, ITEM_A), 200);
}

TEST_F(BackendServer, RedeemsACodeOncePerPlayerBehindTheServiceToken) {
    Support::Files::Write(m_folder / "codes.json", R"({"../X?Y#Z": {"tokenRewards": "GoldLootbox*1"}})");
    const std::string first = SignIn('a')["playerId"];
    const std::string second = SignIn('b')["playerId"];
    const std::string path = "/api/code/..%2FX%3FY%23Z/";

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
    EXPECT_EQ(confirm(first, "service"), 200);
    EXPECT_EQ(redeem(first, ""), "redeemed");

    for (const char* body : {R"({"willConfirm": "yes"})", "{}", "true"}) {
        EXPECT_EQ(Post("/api/code/GIFT/" + first, body, "service").Status, 400) << body;
    }
}

TEST_F(BackendServer, TakesTheCodesOfAnOlderStoreAsConfirmed) {
    Support::Files::Write(m_folder / "codes.json", R"({"GIFT": {}, "NEW": {}})");
    const std::string player = SignIn('a')["playerId"];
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
    httplib::MultipartFormDataItems form = {
        {"email", "a@b.cd"}, {"type", "bug"}, {"title", "\xff"}, {"message", "Hello"}, {"stacktrace", ""}};
    EXPECT_EQ(Client().Post("/feedback/", form)->status, 400);
    form.push_back({"screenshot", "no picture", "../escape.png", "image/png"});
    EXPECT_EQ(Client().Post("/feedback/", form)->status, 400);
    form.back().content = "\x89PNG\r\n\x1a\npixels";
    EXPECT_EQ(Client().Post("/feedback/", form)->status, 200);

    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(m_folder / "reports"), {});
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(json::parse(*Support::Files::Read(*files.begin()))["message"], "Hello");
    EXPECT_EQ(Support::Files::Read(*files.rbegin()), form.back().content);
    EXPECT_FALSE(exists(m_folder / "escape.png"));
}

TEST_F(BackendServer, ServesAPageForEachLinkAndNothingElse) {
    for (const char* page : {"/", "/kr?rel=game", "/feedback?stacktrace=%3Cscript%3E", "/social/discord"}) {
        const auto result = Client().Get(page);
        EXPECT_EQ(result->status, 200) << page;
        EXPECT_THAT(result->body, testing::Not(testing::HasSubstr("script")));
    }
    EXPECT_EQ(Client().Get("/backend.db")->status, 404);
    EXPECT_EQ(Client().Get("/%zz")->status, 400);
    EXPECT_THROW(Server({.Folder = m_folder.Path(), .Port = m_server->Port()}), std::runtime_error);
}

} // namespace
} // namespace Backend
