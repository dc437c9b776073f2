/*
 * Checks how CloudSaveService stores, loads, retries and throttles batches of saved sections.
 * Ordinary saves go to the real backend of ServicesTest, and a test gets other replies by pointing
 * BACKEND_URL at a ScriptedServer, even while a save is under way. Each batch is sent as the
 * player held by AuthenticationHelper. The revision last agreed on with the backend is kept in
 * SyncMark, which the service instances share.
 */
#include "Scripts/Core/Services/Save/CloudSaveService.h"

#include "Engine/Storage/Configuration.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Tests/Common/ScriptedServer.h"
#include "Tests/Common/ServicesTest.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

class CloudSave : public ServicesTest {
protected:
    // Signing in to the backend is not enough: the services learn of the player through
    // AuthenticationHelper, and without a successful state there a save sends nothing.
    CloudSave() {
        Await(Services->Backend.SignInAnonymously());
        AuthenticationHelper::Update(AuthenticationState::Success);
    }

    bool Save(bool force = true) { return Await(m_cloud.SaveKeys(m_batch, force)); }

    CloudSaveService m_cloud;
    // The first value holds quotes, a backslash, a letter outside ASCII and a raw line break. It
    // is not valid JSON itself, so it must be carried as plain text and never parsed.
    const SaveValues m_batch = {{GameStateOption::VIP, "{\"a\":\"\\é\n\"}"}, {GameStateOption::LastUpdated, "7"}};
};

TEST_F(CloudSave, TextsComeBackByteForByteUntilAReset) {
    EXPECT_TRUE(Save());
    EXPECT_EQ(Await(m_cloud.LoadKeys(GameStateOption::All)), m_batch);
    // A section never saved gives nullopt, not an empty text.
    EXPECT_EQ(Await(m_cloud.LoadKey(GameStateOption::Stats)), std::nullopt);
    Await(m_cloud.Reset());
    EXPECT_EQ(Await(m_cloud.LoadKeys(GameStateOption::All)), SaveValues{});
}

TEST_F(CloudSave, PostsTheBatchInItsFixedForm) {
    const Tests::ScriptedServer server(200);
    Configuration::Set("BACKEND_URL", server.Address());
    EXPECT_TRUE(Save());

    const httplib::Request request = server.Requests().at(0);
    EXPECT_EQ(request.target, "/v1/data/projects/tidelorn/players/" + Services->Backend.PlayerId() + "/item-batch");
    EXPECT_EQ(request.get_header_value("Authorization"), "Bearer " + Services->Backend.AccessToken());
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    // In this raw literal the backslashes are part of the body: quotes, backslash and line break
    // are escaped, while é is sent as it is. The spacing counts too.
    EXPECT_EQ(request.body,
              R"({ "data": [{ "key": "VIP", "value": "{\"a\":\"\\é\n\"}" },{ "key": "LastUpdated", "value": "7" }]})");
}

TEST_F(CloudSave, ATimeOutIsTriedFourTimesWithDoublingWaits) {
    std::vector<double> times;
    const Tests::ScriptedServer server([&](const auto&, auto& response) {
        times.push_back(Clock::RealTime());
        response.status = 408;
    });
    Configuration::Set("BACKEND_URL", server.Address());
    EXPECT_FALSE(Save());

    ASSERT_THAT(server.Requests(), SizeIs(4));
    // Four attempts have three gaps, of about 0.2, 0.4 and 0.8 seconds.
    for (const int retry : {0, 1, 2}) EXPECT_NEAR(times[retry + 1] - times[retry], 0.2 * (1 << retry), 0.05);
    const auto errors = TakeErrors();
    // Two errors for each of the four attempts.
    ASSERT_THAT(errors, SizeIs(8));
    EXPECT_EQ(errors[0], "Error while saving data via REST API V1: RequestTimeout");
}

TEST_F(CloudSave, ALostConnectionIsTriedAgainAndCanRecover) {
    const std::string backend = Configuration::Get("BACKEND_URL");
    Configuration::Set("BACKEND_URL", "http://127.0.0.1:1");
    const Task<bool> save = m_cloud.SaveKeys(m_batch, true);
    // The attempts at about 0 and 0.2 seconds fail. The next is due at about 0.6, after the
    // address is put right, so two failed attempts leave the four errors expected below.
    RunSeconds(0.5);
    Configuration::Set("BACKEND_URL", backend);
    EXPECT_TRUE(Await(save));
    EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(4), testing::Contains("Error while saving data via REST API V1")));
}

TEST_F(CloudSave, ARefusedTokenIsNotTriedAgainButReplacedForTheNextBatch) {
    const std::string backend = Configuration::Get("BACKEND_URL");
    const std::string token = AuthenticationHelper::AuthToken();
    const Tests::ScriptedServer server(401, "No.");
    Configuration::Set("BACKEND_URL", server.Address());
    EXPECT_FALSE(Save());
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Error while saving data via REST API V1: Unauthorized", "No."));

    Configuration::Set("BACKEND_URL", backend);
    EXPECT_TRUE(Save());
    EXPECT_NE(AuthenticationHelper::AuthToken(), token);
}

TEST_F(CloudSave, ABatchNamesTheRevisionLastAgreedOnAndOneThatIsOutdatedIsReportedNotRetried) {
    int outdated = 0;
    CloudSaveService cloud([&] { ++outdated; });
    EXPECT_TRUE(Await(cloud.SaveKeys(m_batch, true)));
    const std::string agreed = SyncMark::Load().value().Revision;
    ASSERT_FALSE(agreed.empty());
    Await(cloud.LoadKeys(GameStateOption::All));
    EXPECT_EQ(cloud.LoadedRevision(), agreed);

    const std::string backend = Configuration::Get("BACKEND_URL");
    const Tests::ScriptedServer server(412, R"({"error": "changed"})");
    Configuration::Set("BACKEND_URL", server.Address());
    EXPECT_FALSE(Await(cloud.SaveKeys(m_batch, true)));
    ASSERT_THAT(server.Requests(), SizeIs(1));
    // The revision goes out as If-Match, which lets the backend refuse a batch based on an older
    // state.
    EXPECT_EQ(server.Requests()[0].get_header_value("If-Match"), agreed);
    EXPECT_EQ(outdated, 1);
    // A refusal must not move the mark, or the next batch would claim a state this device has
    // never seen.
    EXPECT_EQ(SyncMark::Load().value().Revision, agreed);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "two devices taking turns is no error";

    // Another device has saved meanwhile, on the real backend.
    Configuration::Set("BACKEND_URL", backend);
    // m_cloud plays the other device. Its save gives the backend a new revision.
    EXPECT_TRUE(Await(m_cloud.SaveKeys(m_batch, true)));
    // Both services share the mark, so it is set back to the older revision. Otherwise `cloud`
    // would name the newest one and its batch would be accepted.
    SyncMark{AuthenticationHelper::PlayerID(), 7, std::nullopt, agreed}.Save();
    EXPECT_FALSE(Await(cloud.SaveKeys({{GameStateOption::VIP, "{}"}, {GameStateOption::LastUpdated, "8"}}, true)));
    EXPECT_EQ(outdated, 2);
    EXPECT_EQ(Await(cloud.LoadKeys(GameStateOption::All)), m_batch) << "the refused batch has changed nothing";
}

TEST_F(CloudSave, OnlyUnforcedBatchesAreThrottled) {
    EXPECT_TRUE(Save(false));
    RunSeconds(0.5);
    // Half a second after the last save is too soon, but 1.1 seconds is enough.
    EXPECT_FALSE(Save(false));
    EXPECT_TRUE(Save(true));
    RunSeconds(1.1);
    EXPECT_TRUE(Save(false));
    // Sets the clock back by a day. If the throttle measured with that clock, the last save would
    // lie in the future and hold up others for a day.
    Clock::Skip(-24h);
    EXPECT_FALSE(Save(false)) << "the game's clock has not moved";
    RunSeconds(1.1);
    EXPECT_TRUE(Save(false)) << "and the clock set back holds no save up";
}

TEST_F(CloudSave, SendsNothingWithoutAPlayer) {
    const Tests::ScriptedServer server(200);
    Configuration::Set("BACKEND_URL", server.Address());
    AuthenticationHelper::Update(AuthenticationState::InternalError);
    EXPECT_FALSE(Save());
    EXPECT_THAT(server.Requests(), SizeIs(0));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(CloudSave, IgnoresUnknownItemsButNeverTakesRubbishForAnEmptyCloud) {
    const auto load = [&](int status, const std::string& reply) {
        // Each call has its own server, gone when it returns, so the address is set anew each
        // time.
        const Tests::ScriptedServer server(status, reply);
        Configuration::Set("BACKEND_URL", server.Address());
        return Await(m_cloud.LoadKeys(GameStateOption::All));
    };
    // "All" names an option but is no section of its own, and "Later" is unknown, so only VIP
    // remains.
    EXPECT_EQ(load(200, R"({"items": {"All": "1", "Later": "2", "VIP": "3"}})"),
              (SaveValues{{GameStateOption::VIP, "3"}}));
    // A reply that can't be read must throw: an empty result would look like a cloud without a
    // save. A number in place of a text counts as unreadable too.
    for (const char* rubbish :
         {"", "<html>", "{}", R"({"items": null})", R"({"items": []})", R"({"items": {"VIP": 3}})"}) {
        EXPECT_THROW(load(200, rubbish), std::exception) << rubbish;
    }
    // The body is well formed here, so the status alone must make the load fail.
    EXPECT_THROW(load(500, R"({"items": {}})"), std::exception);
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Core
