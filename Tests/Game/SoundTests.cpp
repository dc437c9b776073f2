/*
 * Plays the game's sounds through the real mixer and compares the captured samples. The fixture
 * creates the sound manager, opens the capture and silences what starts by itself; a test then
 * starts sounds and captures a stretch of output. Captures are compared sample by sample, so
 * anything still ringing from before would spoil them, which is why Hear ends in Silence. Other
 * tests check the clips' loop points, the live views of running loops, and how the sound table
 * repairs itself.
 */
#include <numeric>

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Mixer.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Tests/Support/EngineTest.h"

using namespace Velmora::Games::Tidelorn;
using namespace Velmora::Games::Tidelorn::Game;
using Engine::Audio;

namespace {

// The largest distance from zero in either direction; an empty signal gives 0.
float Peak(const std::vector<float>& signal) {
    return std::accumulate(signal.begin(), signal.end(), 0.0f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

/// The game's real sound table and clips, without the music that would play over everything.
struct Sound : EngineTest {
    Sound() {
        Audio::OpenCapture();
        // The music starts by itself during these frames, so silencing has to come after them.
        RunFrames();
        Silence();
    }

    void TearDown() override {
        // Bus volumes and the game mode belong to the mixer, not to this fixture, and would carry
        // over into the next test.
        for (const char* bus : {"bus:/SFX", "bus:/Music"}) Audio::SetBusVolume(bus, 1);
        Audio::SetParameter("GameMode", 0);
        EngineTest::TearDown();
    }

    void Silence() {
        for (const auto& [name, instance] : Manager.SoundInstances()) Manager.Stop(name);
        // Stopped loops fade out; capturing on for five seconds uses up their tails.
        Audio::Capture(5);
    }

    void Start(SoundName name) {
        // The manager refuses a loop played as a one shot and the reverse with just a warning, so
        // the kind decides which call is made.
        GetSoundType(name) == SoundType::Loop ? Manager.Play(name) : Manager.PlayOneShot(name);
    }

    std::vector<float> Hear(SoundName name) {
        Start(name);
        const std::vector<float> signal = Audio::Capture(3);
        Silence();
        return signal;
    }

    // Member initializers run before the constructor's body, so the manager already exists when
    // the body runs frames and silences it.
    SoundManager& Manager = Engine::Template("Sound/Sound").Instantiate<SoundManager>();
};

TEST_F(Sound, EachIsItsOwnPlaysOnItsBusAloneAndDoesNotClip) {
    std::set<std::vector<float>> heard;
    for (const SoundName name : Engine::EnumValues<SoundName>()) {
        SCOPED_TRACE(Engine::NameOf(name));
        // This relies on the order of the enum: the values from MusicManager on are those expected
        // on the music bus. The bool then serves as a volume of 1 or 0.
        const bool isMusic = name >= SoundName::MusicManager;
        Audio::SetBusVolume("bus:/Music", isMusic);
        Audio::SetBusVolume("bus:/SFX", !isMusic);
        const std::vector<float> signal = Hear(name);
        EXPECT_GT(Peak(signal), 0.03f);
        EXPECT_LT(Peak(signal), 0.5f);
        // Two sounds with the same samples would share one entry of the set and leave the count
        // below short.
        heard.insert(signal);

        // With the buses swapped, exact silence shows that nothing of the sound leaks onto the
        // other bus.
        Audio::SetBusVolume("bus:/Music", !isMusic);
        Audio::SetBusVolume("bus:/SFX", isMusic);
        EXPECT_EQ(Peak(Hear(name)), 0.0f);
    }
    EXPECT_EQ(heard.size(), 31u);
    EXPECT_THAT(Warnings, testing::IsEmpty());
}

TEST_F(Sound, EverythingAtOnceStillDoesNotClip) {
    // Further rounds do not double a running loop, but they do pile up one shots.
    for (int round = 0; round < 4; ++round) {
        for (const SoundName name : Engine::EnumValues<SoundName>()) Start(name);
    }
    const float peak = Peak(Audio::Capture(3));
    // The lower bound shows that the mix is loud enough to put the upper one to the test.
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.0f);
}

TEST_F(Sound, NoClipClicksWhereItsEndMeetsItsStart) {
    const std::vector<std::string> paths = Engine::Assets::List("Sounds", ".wav");
    ASSERT_EQ(paths.size(), 35u);
    for (const std::string& path : paths) {
        const Engine::AudioClip clip(Engine::Assets::Locate(path));
        constexpr int SEAM = 400;
        // The samples are stereo pairs. Reading starts 200 frames before the end and runs over
        // into the beginning, so index 400 is the first sample after the seam. The two extra
        // entries let a bend look one frame ahead at the last index.
        std::array<std::int16_t, 2 * SEAM + 2> samples{};
        clip.Read(clip.Frames() - SEAM / 2, samples);
        // A click is a sharper bend in the wave than any near it.
        const auto bend = [&](int i) { return std::abs(samples[i - 2] - 2 * samples[i] + samples[i + 2]); };
        int nearby = 0;
        for (int i = 2; i < 2 * SEAM; ++i) {
            // Bends around the seam take in samples from both sides, so they are left out of the
            // measure that they are held against.
            if (std::abs(i - SEAM) > 3) nearby = std::max(nearby, bend(i));
        }
        for (const int i : {SEAM, SEAM + 1}) EXPECT_LE(bend(i), nearby + 2) << path;
    }
}

TEST_F(Sound, ALoopRunsOnceOutlastsItsClipAndFadesWhenStopped) {
    const std::vector<float> once = Hear(SoundName::SFX_ShootingStarIdle);
    Manager.Play(SoundName::SFX_ShootingStarIdle);
    Manager.Play(SoundName::SFX_ShootingStarIdle);
    // The second Play changes nothing: two copies on top of each other would not match the samples
    // of a single one.
    EXPECT_TRUE(Audio::Capture(3) == once);
    Audio::Capture(10);
    EXPECT_TRUE(Manager.GetIsPlaying(SoundName::SFX_ShootingStarIdle));

    Manager.Stop(SoundName::SFX_ShootingStarIdle);
    // The manager reports the loop as stopped at once, while its fade can still be heard and is
    // over within 0.4 seconds.
    EXPECT_FALSE(Manager.GetIsPlaying(SoundName::SFX_ShootingStarIdle));
    EXPECT_GT(Peak(Audio::Capture(0.4)), 0.01f);
    EXPECT_EQ(Peak(Audio::Capture(1)), 0.0f);
}

TEST_F(Sound, RunningMusicCrossesOverToThatOfTheNewMode) {
    // The mode is set before the music starts, so this capture holds the event music from its very
    // beginning, without any crossing.
    Manager.SetGlobalParameter(ORM::GameMode::Event);
    const std::vector<float> event = Hear(SoundName::MusicManager);
    Manager.SetGlobalParameter(ORM::GameMode::Default);
    EXPECT_FALSE(Hear(SoundName::MusicManager) == event);

    Manager.Play(SoundName::MusicManager);
    Audio::Capture(5);
    Manager.SetGlobalParameter(ORM::GameMode::Event);
    const std::vector<float> crossing = Audio::Capture(3);
    EXPECT_NE(crossing.front(), 0.0f);
    // The start of the crossing still mixes both pieces, so just the tails are compared. Both
    // captures last three seconds, and equal tails mean that the new piece began from its start
    // when the mode changed.
    EXPECT_TRUE(std::equal(event.end() - 20'000, event.end(), crossing.end() - 20'000));
}

TEST_F(Sound, TheWrongKindOfCallWarnsAndPlaysNothing) {
    Manager.PlayOneShot(SoundName::MusicManager);
    Manager.Play(SoundName::SFX_Boost);
    EXPECT_THAT(Warnings, testing::ElementsAre("Sound MusicManager is not a one shot sound.",
                                               "Sound SFX_Boost is not a loop sound."));
    EXPECT_EQ(Peak(Audio::Capture(1)), 0.0f);
}

// Copies a view into a map, since a view goes on changing with the loops and a comparison needs a
// fixed state.
template <class Key, class Value>
std::map<Key, Value> Read(const LoopView<Key, Value>& view) {
    return {view.begin(), view.end()};
}

// For nested views this overload is the more specialised one, so the compiler prefers it; the
// inner views are copied by the one above.
template <class Key, class InnerKey, class Value>
std::map<Key, std::map<InnerKey, Value>> Read(const LoopView<Key, LoopView<InnerKey, Value>>& view) {
    std::map<Key, std::map<InnerKey, Value>> read;
    for (const auto& [key, inner] : view) read[key] = Read(inner);
    return read;
}

TEST_F(Sound, EveryViewOfTheLoopsFollowsThemAsTheyStartAndStop) {
    using enum SoundName;
    // The views are taken before any loop is started here, so what they show later proves that
    // they are live and not snapshots.
    const auto screen = Manager.SoundInstances();
    const auto positioned = Manager.SoundInstances3D();
    const auto playing = Manager.SoundInstancesPlaying();
    const auto positionedPlaying = Manager.SoundInstances3DPlaying();
    const Engine::Transform* left = &Engine::Object::Create("Left").GetTransform();
    const Engine::Transform* right = &Engine::Object::Create("Right").GetTransform();

    Manager.Play(SFX_ChestIdle);
    Manager.Play(SFX_ChestIdle, left);
    Manager.Play(SFX_ChestIdle, right);
    Manager.Play(SFX_TimeSkipIdle, left);
    // The same sound at the same source is already running, so five calls leave four instances.
    Manager.Play(SFX_TimeSkipIdle, left);
    const std::set<Audio::Instance> instances = {screen[SFX_ChestIdle], positioned[SFX_ChestIdle][left],
                                                 positioned[SFX_ChestIdle][right], positioned[SFX_TimeSkipIdle][left]};
    EXPECT_EQ(instances.size(), 4u);
    EXPECT_THAT(Read(screen), testing::ElementsAre(testing::Key(SFX_ChestIdle)));
    // The count is of sounds, not of places: the chest loop at two sources is one entry with two
    // inside. The playing view below is nested the other way round, by source and then by sound.
    EXPECT_EQ(positioned.Count(), 2);
    EXPECT_EQ(positioned[SFX_ChestIdle].Count(), 2);
    // The music and the ambience played until the fixture silenced them.
    EXPECT_EQ(Read(playing),
              (std::map<SoundName, bool>{{SFX_ChestIdle, true}, {MusicManager, false}, {AmbienceManager, false}}));
    EXPECT_EQ(Read(positionedPlaying),
              (std::map<SoundManager::Source, std::map<SoundName, bool>>{
                  {left, {{SFX_ChestIdle, true}, {SFX_TimeSkipIdle, true}}}, {right, {{SFX_ChestIdle, true}}}}));

    const Audio::Instance first = screen[SFX_ChestIdle];
    Manager.Stop(SFX_ChestIdle);
    Manager.Stop(SFX_ChestIdle, left);
    EXPECT_TRUE(screen.IsEmpty());
    EXPECT_FALSE(screen.ContainsKey(SFX_ChestIdle));
    EXPECT_THROW(screen[SFX_ChestIdle], Engine::OutOfRangeError);
    EXPECT_EQ(Read(positioned)[SFX_ChestIdle],
              (std::map<SoundManager::Source, Audio::Instance>{{right, positioned[SFX_ChestIdle][right]}}));
    // Stopping removes a loop from the instance views, while the playing views keep its key and
    // turn it to false.
    EXPECT_EQ(Read(playing),
              (std::map<SoundName, bool>{{SFX_ChestIdle, false}, {MusicManager, false}, {AmbienceManager, false}}));
    EXPECT_EQ(Read(positionedPlaying[left]),
              (std::map<SoundName, bool>{{SFX_ChestIdle, false}, {SFX_TimeSkipIdle, true}}));

    Manager.Play(SFX_ChestIdle);
    EXPECT_NE(screen[SFX_ChestIdle], first);
    EXPECT_TRUE(playing[SFX_ChestIdle]);
    Manager.Stop(SFX_ChestIdle, right);
    Manager.Stop(SFX_TimeSkipIdle, left);
    EXPECT_TRUE(positioned.IsEmpty());
    // Both sources remain although nothing plays at either any more.
    EXPECT_EQ(positionedPlaying.Count(), 2);
    EXPECT_FALSE(positionedPlaying[right][SFX_ChestIdle]);
}

using SoundTable = EngineTest;

// The row for 99 names no sound and is dropped, while the swapped event of SFX_Boost is kept as
// written. Sounds without a row get one that has no event, so playing one of them warns.
TEST_F(SoundTable, GainsTheRowsThatItLacksAndLosesThoseThatNameNothing) {
    auto& manager = Build(R"(<Object><SoundManager><m_SoundList>
        <Row SoundName="SFX_Boost" EventReference="SFX_Ripple"/><Row SoundName="99" EventReference="SFX_Boost"/>
        </m_SoundList></SoundManager></Object>)")
                        .Require<SoundManager>();
    RunFrames();
    EXPECT_EQ(manager.GetEventReference(SoundName::SFX_Boost), "SFX_Ripple");
    EXPECT_EQ(manager.GetEventReference(static_cast<SoundName>(99)), "");
    manager.PlayOneShot(SoundName::SFX_Evolve);
    EXPECT_THAT(Warnings, testing::ElementsAre(testing::HasSubstr("no event")));
}

} // namespace
