/*
 * Runs the services on a local backend and a folder on disk, and checks what survives a restart, a
 * damaged file or a moved clock. Tests change the folder behind the services' back, and rebuild
 * Services on the same folder where a new start of the game is meant.
 */
#include "Tests/Common/ServicesTest.h"

#include "Engine/Storage/Configuration.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Support/Files.h"
#include "Support/StorageError.h"

namespace Platform {

namespace {

using namespace Engine;
using testing::HasSubstr;

TEST_F(ServicesTest, AddressesFollowTheOwnBackendUnlessTheEnvironmentSetsThem) {
    const std::string backend = Configuration::Get("BACKEND_URL");
    EXPECT_THAT(backend, testing::StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(Configuration::Get("DISCORD_URL"), backend + "/social/discord");
    // The trailing slash must not be doubled when the path is joined on. The variable is set after
    // the first lookup, so the second shows that the environment is read anew.
    setenv("TIDELORN_SITE_URL", "https://example.org/", 1);
    EXPECT_EQ(Configuration::Get("DISCORD_URL"), "https://example.org/social/discord");
    unsetenv("TIDELORN_SITE_URL");
}

TEST_F(ServicesTest, ADamagedStoreStopsTheStartAndSaysWhatToDo) {
    Services.reset();
    Support::Files::Write(Folder / "preferences.db", "this is not the file that it used to be");
    EXPECT_THAT([&] { Services.emplace(Folder.Path()); },
                testing::ThrowsMessage<Support::StorageError>(HasSubstr("Move it out")));
    // The refusal may not touch the file, or there would be nothing left to move out.
    EXPECT_EQ(Support::Files::Read(Folder / "preferences.db"), "this is not the file that it used to be");
}

TEST_F(ServicesTest, AnEmptyAccountFileFailsTheLoginInsteadOfMakingANewPlayer) {
    Support::Files::Write(Folder / "account", "\n");
    EXPECT_EQ(Await(Services->GameServices->LogInAutomatically()), SignInStatus::InternalError);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("account is empty")));
    EXPECT_EQ(Support::Files::Read(Folder / "account"), "\n");
}

TEST_F(ServicesTest, AchievementProgressOnlyRisesAndOutlivesTheRun) {
    Await(Services->GameServices->LogInAutomatically());
    // The second report is lower than the first: it still succeeds, but the record stays at 40.
    for (const float percent : {40.0f, 10.0f}) {
        EXPECT_TRUE(Await(Services->GameServices->ReportProgress("first", percent)));
    }
    Services.emplace(Folder.Path());
    Await(Services->GameServices->LogInAutomatically());
    EXPECT_THAT(Await(Services->GameServices->LoadAchievements()),
                testing::ElementsAre(AchievementRecord{"first", 40}));
}

TEST_F(ServicesTest, TheAccessTokenIsRenewedAtHalfItsLifeWhereverTheWallClockIsSet) {
    using namespace std::chrono_literals;
    BackendClient& backend = Services->Backend;
    Await(backend.SignInAnonymously());
    const std::string player = backend.PlayerId();

    // Time that passes, setting of the wall clock, and whether a new token is due. The token's age
    // goes to 29 minutes (kept), 31 (renewed, so back to 0) and 1 (kept), stays there while the
    // wall clock is set five hours back and ahead, and reaches 31 again (renewed).
    const std::tuple<TimeSpan, TimeSpan, bool> cases[] = {{29min, 0min, false}, {2min, 0min, true},
                                                          {1min, 0min, false},  {0min, -5h, false},
                                                          {0min, 5h, false},    {30min, 0min, true}};
    for (const auto& [absence, clockSet, isRenewed] : cases) {
        SCOPED_TRACE(Engine::TotalSeconds(absence + clockSet));
        const std::string before = backend.AccessToken();
        Clock::Skip(absence);
        Clock::Set(clockSet);
        EXPECT_THAT(Await(backend.LoadItems({"Stats"})).Values, testing::IsEmpty());
        EXPECT_EQ(backend.AccessToken() != before, isRenewed);
    }
    // Two renewals later it is still the same player.
    EXPECT_EQ(backend.PlayerId(), player);
}

} // namespace

} // namespace Platform
