/*
 * Plays whole runs of the game over temporary folders, each folder being one device, and checks
 * which game survives outages, restarts, changes of device and a killed process. Start signs in
 * and loads, Stop ends the run and empties the static GameState, and the two alternate. A game
 * that loses against another copy is looked for in the dated files beside the store. The last test
 * launches this same program a second time, as the process to be killed.
 */
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Backend/Server.h"
#include "Engine/Core/Strings.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Services.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Services/Save/CloudSaveService.h"
#include "Scripts/Core/Services/Save/LocalSaveService.h"
#include "Scripts/Core/Services/Save/SaveBackups.h"
#include "Scripts/Core/Services/Save/SaveCopies.h"
#include "Scripts/Core/Static/GameState.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

/// Whole runs of the game's storage, against the real backend on loopback.
class SaveRecovery : public EngineTest {
protected:
    // Stops short of loading, so that a test can look at the mirror before a load changes it.
    void SignIn(const std::filesystem::path& folder) {
        m_services.emplace(folder);
        Await(m_services->GameServices->LogInAutomatically());
        Await(m_services->Backend.SignInWithCode(Await(m_services->GameServices->RequestServerCode(false))));
        AuthenticationHelper::Update(AuthenticationState::Success);
    }

    void Start(const std::filesystem::path& folder) {
        SignIn(folder);
        Await(GameState::Load());
    }

    // GameState is static and would carry its sections into the next run. Loading an empty set
    // clears them, so whatever the next Start shows has come from storage.
    void Stop() {
        Engine::Runtime::Quit();
        m_services.reset();
        GameState::LoadFromJson({});
    }

    // The 60 s put this save clearly past the 30 s margin within which the mirror does not count
    // as newer.
    static void ReachLevel(int level) {
        RunFrames(60, 1);
        GameState::VIP().SetLevel(level);
        Await(GameState::Flush());
    }

    /// The VIP levels of the games that the folder keeps in dated files, with those files.
    static std::map<int, std::filesystem::path> KeptLevels(const std::filesystem::path& folder) {
        std::map<int, std::filesystem::path> levels;
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
            // Skips the live store and whatever else lies in the folder.
            if (!file.stem().string().starts_with("preferences-") || file.extension() != ".db") continue;
            Engine::PreferenceStore backup;
            backup.Open(file);
            // Two files with the same level would share one entry, so the tests give each game a
            // level of its own.
            levels[Engine::FromJson<VIP>(backup.GetString("VIP").value()).Level()] = file;
        }
        return levels;
    }

    Tests::TemporaryFolder m_folder;
    // Optional, so that a run can end, and another begin, within one test.
    std::optional<Platform::Services> m_services;
};

/// With a backend that outlives the runs, as a real one would.
class SharedBackend : public SaveRecovery {
protected:
    SharedBackend() { SetOnline(true); }

    // Going offline changes just the address the game uses. The server keeps running with its
    // data, as in a real loss of connection.
    void SetOnline(bool isOnline) {
        Engine::Configuration::Set("BACKEND_URL", isOnline ? m_server.Address() : "http://127.0.0.1:1");
    }

    void MoveToSecondDevice() {
        Stop();
        // The account file makes the second folder the same player. Overwriting matters where that
        // folder has already played under an account of its own.
        std::filesystem::copy(m_folder.Path() / "account", m_secondFolder.Path(),
                              std::filesystem::copy_options::overwrite_existing);
        Start(m_secondFolder.Path());
    }

    Tests::TemporaryFolder m_serverFolder;
    Tests::TemporaryFolder m_secondFolder;
    // Declared after its folder, which it needs when it is built and which must outlive it.
    Backend::Server m_server{{.Folder = m_serverFolder.Path()}};
};

TEST_F(SharedBackend, AnOutageAndARestartLoseNothingAndTheCloudCatchesUp) {
    Start(m_folder.Path());
    SetOnline(false);
    // Makes the offline changes a minute newer than the cloud's copy, so that the mirror wins
    // after the restart.
    RunFrames(60, 1);
    GameState::VIP().SetLevel(4);
    GameState::Resources().SetCurrency(50);
    Await(GameState::Flush());
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    Stop();

    SetOnline(true);
    Start(m_folder.Path());
    EXPECT_EQ(GameState::VIP().Level(), 4);
    // Level 4 must be in the cloud before the move, because the second device has no mirror to
    // take it from.
    Await(GameState::Flush());

    MoveToSecondDevice();
    EXPECT_EQ(GameState::VIP().Level(), 4);
    EXPECT_EQ(GameState::Resources().Currency(), 50);
}

// Levels 1 and 2 are saved within seconds, so the 30 s margin alone would favour the cloud and
// lose level 2. No other device has saved since, so the mirror is simply the continuation of the
// cloud's game: it wins, and no dated file is needed.
TEST_F(SharedBackend, WhatAShortOutageSawIsKeptHoweverSoonTheGameComesBack) {
    Start(m_folder.Path());
    ReachLevel(1);
    SetOnline(false);
    GameState::VIP().SetLevel(2);
    Await(GameState::Flush());
    RunFrames(5, 1);
    Stop();
    TakeErrors();

    SetOnline(true);
    Engine::Clock::Skip(10s);
    Start(m_folder.Path());
    EXPECT_EQ(GameState::VIP().Level(), 2);
    EXPECT_THAT(KeptLevels(m_folder.Path()), testing::IsEmpty());
    Await(GameState::Flush());
    MoveToSecondDevice();
    EXPECT_EQ(GameState::VIP().Level(), 2);
}

TEST_F(SharedBackend, WhenBothCopiesChangedWithinSecondsTheOneThatLosesIsKept) {
    Start(m_folder.Path());
    ReachLevel(1);
    SetOnline(false);
    GameState::VIP().SetLevel(3);
    Await(GameState::Flush());
    Stop();
    TakeErrors();
    SetOnline(true);
    MoveToSecondDevice();
    GameState::VIP().SetLevel(2);
    Await(GameState::Flush());
    Stop();

    // The mirror has level 3 and the cloud the second device's level 2, both grown from level 1
    // within the margin. The cloud wins, and level 3 goes into a dated file.
    Start(m_folder.Path());
    EXPECT_EQ(GameState::VIP().Level(), 2);
    EXPECT_THAT(KeptLevels(m_folder.Path()), ElementsAre(Key(3)));
}

TEST_F(SharedBackend, ASecondDeviceKeepsTheWholeGameWhenItsMirrorWins) {
    Start(m_folder.Path());
    GameState::VIP().SetLevel(4);
    Await(GameState::Flush());

    MoveToSecondDevice();
    RunFrames(60, 1);
    // Changes a single section and stops without a flush, so this step exists just in the mirror.
    // The level was never changed on this device and must have been mirrored by the load, or the
    // winning mirror would lack it.
    GameState::Stats().CountEvolution();
    Stop();
    Start(m_secondFolder.Path());
    EXPECT_EQ(GameState::Stats().TotalEvolutions(), 1);
    EXPECT_EQ(GameState::VIP().Level(), 4);
    EXPECT_THAT(KeptLevels(m_secondFolder.Path()), testing::IsEmpty());
}

TEST_F(SharedBackend, ANewerGameOfAnotherPlayerNeverReplacesTheAccounts) {
    Start(m_folder.Path());
    ReachLevel(9);
    Stop();
    Start(m_secondFolder.Path());
    ReachLevel(1);

    // The second folder's mirror is a minute newer than the account's game, which would normally
    // let it win. It was played under another account, so it is set aside with level 1 instead.
    MoveToSecondDevice();
    EXPECT_EQ(GameState::VIP().Level(), 9);
    EXPECT_THAT(KeptLevels(m_secondFolder.Path()), ElementsAre(Key(1)));
}

TEST_F(SharedBackend, WhenTwoDevicesHaveGoneTheirOwnWaysTheGameThatLosesIsKept) {
    const auto reachLevelOffline = [&](int level) {
        SetOnline(false);
        ReachLevel(level);
        Stop();
        SetOnline(true);
        TakeErrors();
    };
    Start(m_folder.Path());
    reachLevelOffline(1);
    MoveToSecondDevice();
    ReachLevel(2);
    reachLevelOffline(3);

    Start(m_folder.Path());
    // The first device holds level 1, which the cloud never received, while the cloud has moved on
    // to 2. Level 3 is still waiting in the second device's mirror.
    EXPECT_EQ(GameState::VIP().Level(), 2);
    EXPECT_THAT(KeptLevels(m_folder.Path()), ElementsAre(Key(1)));
    // This device's clock runs 45 s behind the other's.
    Engine::Clock::UseStepped(Engine::Clock::UtcNow() - 45s);
    GameState::VIP().SetLevel(4);
    Await(GameState::Flush());
    Stop();

    Engine::Clock::UseStepped(Engine::Clock::UtcNow() + 45s);
    Start(m_secondFolder.Path());
    // Level 4 was saved later than 3 but is stamped about 45 s earlier, which exceeds the 30 s
    // margin. The mirror wins this time, so it is the cloud's game that has to be kept.
    EXPECT_EQ(GameState::VIP().Level(), 3);
    EXPECT_THAT(KeptLevels(m_secondFolder.Path()), ElementsAre(Key(4)));
}

TEST_F(SharedBackend, AGameIsKeptWhenAnotherDeviceHasSavedALesserOneOverIt) {
    Start(m_folder.Path());
    GameState::Stats().SetTotalEnergy(500);
    ReachLevel(5);
    MoveToSecondDevice();
    GameState::Stats().SetTotalEnergy(100);
    ReachLevel(1);
    Stop();

    Start(m_folder.Path());
    // The first device's game went to the cloud in full, but the one that replaced it has less
    // energy and a lower level, so the old one is kept. In the second half the replacement is
    // ahead, 200 against 100, and no file is made.
    EXPECT_THAT(KeptLevels(m_folder.Path()), ElementsAre(Key(5)));
    GameState::Stats().SetTotalEnergy(200);
    ReachLevel(2);
    Stop();
    Start(m_secondFolder.Path());
    EXPECT_THAT(KeptLevels(m_secondFolder.Path()), testing::IsEmpty()) << "taking turns needs no dated files";
}

TEST_F(SharedBackend, ADeviceLeftRunningNeverWritesOverAnotherDevicesGameButLoadsAgainAndKeepsItsOwn) {
    Start(m_folder.Path());
    ReachLevel(1);

    // The tablet, signed in to the same account, reads the game and saves one of its own over it, whole.
    Platform::BackendClient tablet(m_secondFolder / "device");
    Await(tablet.SignInWithCode(Await(m_services->GameServices->RequestServerCode(false))));
    std::vector<std::string> names;
    for (const GameStateOption key : GameStateOptionHelper::Values) names.push_back(Engine::NameOf(key));
    auto [items, revision] = Await(tablet.LoadItems(names));
    nlohmann::json vip = nlohmann::json::parse(items.at("VIP"));
    vip["m_Level"] = 7;
    items["VIP"] = vip.dump();
    SaveValues game;
    for (const GameStateOption key : GameStateOptionHelper::Values)
        game.emplace_back(key, items.at(Engine::NameOf(key)));
    // If-Match ties the batch to the revision just read. Storing it gives the cloud a new
    // revision, which leaves the running phone with an outdated one.
    const Engine::HttpResponse stored =
        Engine::Http::SendAndWait({.Method = "POST",
                                   .Url = Platform::BackendClient::ItemsUrl(tablet.PlayerId(), "item-batch"),
                                   .BearerToken = tablet.AccessToken(),
                                   .Json = CloudSaveService::DictionaryToJson(game),
                                   .Headers = {{"If-Match", revision}}});
    ASSERT_EQ(stored.Status, 200);

    GameState::VIP().SetLevel(2);
    Await(GameState::Flush());
    // The flush returns before the reload it sets off has finished. The limit of 600 frames turns
    // a load that hangs into a failed check.
    for (int frame = 0; frame < 600 && GameState::IsLoading(); ++frame) RunFrames();
    EXPECT_EQ(GameState::VIP().Level(), 7) << "the two copies changed within seconds, and the cloud's wins";
    EXPECT_THAT(KeptLevels(m_folder.Path()), ElementsAre(Key(2)));
    EXPECT_EQ(Await(tablet.LoadItems(names)).Values, items) << "the cloud holds the tablet's game, whole";

    ReachLevel(8);
    EXPECT_EQ(nlohmann::json::parse(Await(tablet.LoadItems({"VIP"})).Values.at("VIP"))["m_Level"], 8)
        << "once it has loaded again, the phone's batches are taken";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveRecovery, AGameThatAnEmptyCloudReplacedCanBeRestored) {
    Start(m_folder.Path());
    ReachLevel(9);
    Stop();
    // Deletes the cloud's data while the game is stopped, so the next start meets an empty cloud
    // beside a mirror with level 9.
    std::filesystem::remove(m_folder / "backend.db");
    Start(m_folder.Path());
    EXPECT_EQ(GameState::VIP().Level(), 0);
    ReachLevel(1);
    Stop();

    EXPECT_THROW(SaveBackups::RestoreOnNextLoad(m_folder / "missing.db"), std::exception);
    SaveBackups::RestoreOnNextLoad(KeptLevels(m_folder.Path()).at(9));
    // The second run shows that the restored game was saved and wins by itself, not just on the
    // load that restores it.
    for (int run = 0; run < 2; ++run) {
        Start(m_folder.Path());
        EXPECT_EQ(GameState::VIP().Level(), 9);
        Stop();
    }
    // The restore sets aside the level 1 it replaces and leaves the file it read in place, so it
    // can itself be undone.
    EXPECT_THAT(KeptLevels(m_folder.Path()), ElementsAre(Key(1), Key(9)));
}

// Set for the second process alone; it tells the test which of its two roles to play.
constexpr const char* VICTIM_FOLDER = "TIDELORN_TEST_VICTIM_FOLDER";
// Must agree with the 100 ms step of SetClockToFrame, since the permitted loss is worked out in
// frames.
constexpr int FRAMES_PER_SECOND = 10;

/// Frame n of the victim's game is played n tenths of a second after a fixed time.
void SetClockToFrame(int frame) { Engine::Clock::UseStepped(Engine::DateTime::FromCivil(2027, 1, 1) + frame * 100ms); }

/// Every frame moves three sections on in step, and writes a byte when it is done.
void PlayUntilKilled() {
    // Goes on from the loaded frame, so that the count keeps rising from one kill to the next.
    for (int frame = GameState::VIP().TotalXp() + 1;; ++frame) {
        SetClockToFrame(frame);
        GameState::VIP().SetTotalXp(frame);
        // Asks for a batch in the middle of a frame, when VIP has moved on and the other two
        // sections have not. A save that took the texts at this moment would mix two frames.
        if (frame % 37 == 0) GameState::Flush();
        GameState::Stats().SetTotalResets(frame);
        GameState::Resources().SetEnergySilent(frame);
        EngineTest::RunFrames(1, 1.0 / FRAMES_PER_SECOND);
        // Writes directly, without a buffer, so a frame that was finished is still counted after
        // the kill.
        ASSERT_EQ(write(STDOUT_FILENO, "\a", 1), 1);
    }
}

/// Runs the test below in a second process and kills it after about that many frames. Returns how many it finished.
int PlayAndKill(const std::filesystem::path& folder, int frames) {
    // The shell prints its own process id and then becomes the test through exec, which keeps the
    // id. The signal therefore hits the game and not a shell around it.
    const std::string command =
        fmt::format("echo $$; {}='{}' exec '{}' --gtest_filter='*KilledAtAnyMoment*'", VICTIM_FOLDER, folder.string(),
                    std::filesystem::read_symlink("/proc/self/exe").string());
    FILE* output = popen(command.c_str(), "r");
    int victim = 0;
    int finished = 0;
    if (!output || std::fscanf(output, "%d", &victim) != 1) throw std::runtime_error("The victim did not start");
    for (int c; (c = std::fgetc(output)) != EOF;) {
        // Signals once and reads on to the end of the output, because the victim may finish more
        // frames before the signal lands.
        if (c == '\a' && ++finished == frames) kill(victim, SIGKILL);
    }
    const int status = pclose(output);
    // Any other ending means that the victim stopped by itself, for instance on a failed check.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return finished;
}

TEST_F(SaveRecovery, AGameKilledAtAnyMomentLoadsWhole) {
    if (const char* folder = std::getenv(VICTIM_FOLDER)) {
        Start(folder);
        return PlayUntilKilled();
    }

    int loaded = 0;
    for (int round = 0; round < 15; ++round) {
        // The last frame the victim finished: from a loaded frame 40, 25 more lead to 65.
        const int played = loaded + PlayAndKill(m_folder.Path(), Engine::Random::Range(1, 120));

        SetClockToFrame(loaded);
        SignIn(m_folder.Path());
        const auto mirrored = Engine::FromJson<VIP>(LocalSaveService::LoadKeySync(GameStateOption::VIP));
        // The mirror may lag by little more than a second, here 12 frames. It is read before the
        // load, which could replace it with the cloud's copy.
        EXPECT_GE(mirrored.TotalXp(), played - FRAMES_PER_SECOND - 2);

        Await(GameState::Load());
        loaded = GameState::VIP().TotalXp();
        // The load may prefer a cloud copy that is older by up to the margin, so more may be lost
        // here: with 30 s, (30 + 2) * 10 = 320 frames.
        EXPECT_GE(loaded, played - (SaveCopies::MARGIN_SECONDS + 2) * FRAMES_PER_SECOND);
        // All three sections must come from the same frame; a difference would mean a game pieced
        // together from two saves.
        EXPECT_EQ(GameState::Stats().TotalResets(), loaded);
        EXPECT_EQ(GameState::Resources().Energy().ToInt(), loaded);
        Stop();
    }
    // With nothing ever loaded, a round of some 120 frames would still pass the bound above, since
    // 120 - 320 is negative.
    EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Core
