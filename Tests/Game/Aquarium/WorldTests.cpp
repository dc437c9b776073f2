/*
 * Checks the world around the player: the camera, the look of the water, touches, shooting stars
 * and the split between panels and water. Most tests dive into a running game, change its mode or
 * send it a touch, let time pass and then read materials, positions or recorded events. Timing
 * matters throughout, because changes of look and caught stars run over seconds and the waits are
 * chosen to fall inside or just after a phase. The rectangle test needs no game, and the last test
 * builds a small scene of its own for the polled input.
 */
#include "Engine/Host/Screen.h"
#include "Scripts/Game/CoreElements/RectExtensions.h"
#include "Scripts/Game/Environment/Environment.h"
#include "Scripts/Game/Environment/RandomClickable.h"
#include "Scripts/Game/Input/LegacyInputManager.h"
#include "Scripts/Game/Manager/ClickableManager.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/UI/Modals/IModal.h"
#include "Tests/Common/InterfaceTest.h"
#include "Tests/Game/Aquarium/AquariumTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Engine::Material;
using Engine::Rect;
using Engine::Vec2;
using ORM::GameMode;
using testing::ElementsAre;

using World = AquariumTest;

TEST(RectExtensions, TheStripsTileTheRectangleAroundTheCutOut) {
    const Rect outer{{0, 0}, {10, 10}};
    // The strips run round the cut-out like a pinwheel, so none of them overlap. Their areas are
    // 12, 28, 24 and 16, which make 80, the 100 of the outer rectangle less the 20 of the cut-out.
    EXPECT_THAT(
        RectExtensions::GetIntersections(outer, {{2, 3}, {6, 8}}),
        ElementsAre(Rect{{0, 8}, {6, 10}}, Rect{{6, 3}, {10, 10}}, Rect{{2, 0}, {10, 3}}, Rect{{0, 0}, {2, 8}}));
    // A cut-out that lies elsewhere must leave the outer rectangle whole among the results.
    EXPECT_THAT(RectExtensions::GetIntersections(outer, {{20, 20}, {30, 30}}), testing::Contains(outer));
    // Four strips need four places, so a buffer of three is refused with an exception.
    std::array<Rect, 3> tooFew;
    EXPECT_THROW(RectExtensions::GetIntersections(outer, outer, tooFew), Engine::ArgumentError);
}

TEST_F(World, TheCameraMovesOnlyInThePrestigeViewAndWithinItsRange) {
    std::vector<Vec2> relative;
    CameraController::OnCameraMoveRelative.Subscribe({this, [&](Vec2 share) { relative.push_back(share); }});
    Dive(1);
    Camera().Move({1, 1});
    // Outside the prestige view the camera has no room to move, so the one report is a share of
    // zero.
    EXPECT_THAT(relative, ElementsAre(Vec2{0}));

    SetMode(GameMode::Prestige);
    RunSeconds(0.2);
    const Vec2 nudged = Camera().CameraTransform().Position();
    EXPECT_LT(nudged.x, 0);
    // The axes are limited separately: a million units sideways leave x where it was, while the
    // one unit upwards still goes through.
    Camera().Move({1e6f, 1});
    const Vec2 moved = Camera().CameraTransform().Position();
    EXPECT_EQ(moved.x, nudged.x);
    EXPECT_GT(moved.y, 0);
    // Listeners receive the position as a share of the camera's range, not in world units.
    EXPECT_EQ(relative.back(), moved / Camera().Bounds().CameraExtremes().Size());

    Camera().Toss({0, -0.1f});
    RunSeconds(10);
    const Vec2 rest = Camera().CameraTransform().Position();
    EXPECT_LT(rest.y, moved.y);
    RunSeconds(1);
    // The toss must come to a full stop: a further second changes nothing, not even by rounding.
    EXPECT_EQ(Camera().CameraTransform().Position(), rest);
}

TEST_F(World, AChangeOfLookHasThreePhasesUnlessAnotherOvertakesIt) {
    // The number of resets picks the accent colour at the end of this test, so it has to be in the
    // save before the dive.
    Dive(1, {{"Stats", R"({"m_TotalResets": 6})"}});
    std::vector<std::string> phases;
    for (auto* phase : {&EnvironmentManager::OnEnvironmentChangeStarted, &EnvironmentManager::OnEnvironmentChange,
                        &EnvironmentManager::OnEnvironmentChangeEnded}) {
        phase->Subscribe({this, [&](const EnvironmentChangeArgs& change) {
                              // The first number is the length of the phase and the second what
                              // remains of the change, so a full run reads 1/2, 1/1, 0/0.
                              phases.push_back(fmt::format("{} {}/{}", Engine::NameOf(change.To), change.Duration,
                                                           change.TotalDuration));
                          }});
    }
    const Material& water = Material::Get("Environment");
    const Core::EnvironmentData sea = EnvironmentManager::Instance()->CurrentData();

    SetMode(GameMode::Prestige);
    RunSeconds(2.2);
    EXPECT_EQ(water.Property<float>(Environment::STAR_DENSITY), 0.003f);
    EXPECT_NE(water.Property<Engine::Color>(Environment::BASE_COLOR), sea.BaseColor());
    SetMode(GameMode::Event);
    // 0.9 seconds end just inside the first phase of one second. The creatures have nearly faded
    // out, but the event look has not been put in place when the next change overtakes it, which
    // is why Event is reported once only.
    RunSeconds(0.9);
    EXPECT_LT(Material::Get("Creature").Tint().a, 0.2f);
    SetMode(GameMode::Default);
    RunSeconds(2.2);

    EXPECT_THAT(phases, ElementsAre("Prestige 1/2", "Prestige 1/1", "Prestige 0/0", "Event 1/2", "Default 1/2",
                                    "Default 1/1", "Default 0/0"));
    EXPECT_EQ(Material::Get("Creature").Tint(), sea.CreatureColor());
    // The resets wrap round the list of accent colours; with four colours, six resets would pick
    // index 2.
    EXPECT_EQ(water.Property<Engine::Color>(Environment::ACCENT_COLOR),
              sea.AccentColors().at(6 % sea.AccentColors().size()));
}

TEST_F(World, TouchesOnTheWaterArriveInWorldUnitsAndAreCounted) {
    Dive(1);
    const Vec2 middle = Engine::Screen::Size() * 0.5f;
    // The view is ten world units high and the middle of the screen is the world's origin, so a
    // tenth of the height in pixels makes one unit.
    const float unit = Engine::Screen::Size().y / 10;
    InterfaceTest::Tap(middle + Vec2{1, 3} * unit);
    EXPECT_LT(glm::distance(Player().MoveTarget(), {1, 3}), 1e-4);
    InterfaceTest::Drag(middle, middle - Vec2{2, 4} * unit, 0.3);
    EXPECT_LT(glm::distance(Player().MoveTarget(), {-2, -4}), 1e-4);
    // The tap and the whole drag count as one click each, however many frames the drag lasts.
    EXPECT_EQ(Core::GameState::Stats().ActionClicks(), 2);
}

TEST_F(World, AShootingStarCaughtWithinItsRadiusOpensOneRewardWhateverHappensNext) {
    Dive(1);
    Engine::Template("Managers/ModalManager").Instantiate();
    const auto launch = [] {
        ClickableManager::Instance()->OnSpawn();
        RunSeconds(1);
        // The reference turns false once the star is destroyed, so the test can ask for it later
        // without keeping it alive.
        return Engine::Ref<RandomClickable>(Engine::Scene::FindAll<RandomClickable>().back());
    };
    const auto tapBeside = [](const RandomClickable& star, float distance) {
        // Sends the tap straight to the event, which keeps the distance to the star exact whatever
        // the screen size.
        InputManager::OnWorldTap.Invoke(nullptr, star.GetTransform().Position() + Vec2{distance, 0});
    };
    const auto missed = launch(), caught = launch();
    // The catching radius lies between 0.64 and 0.66. The second tap on the caught star must not
    // open a second reward, and after the change of mode the missed star can no longer be caught,
    // even by a direct hit.
    tapBeside(*missed, 0.66f);
    tapBeside(*caught, 0.64f);
    tapBeside(*caught, 0);
    SetMode(GameMode::Prestige);
    tapBeside(*missed, 0);

    // The missed star goes first and brings no reward. The caught one needs up to 0.2 seconds
    // more, and its modal appears although the mode has changed in the meantime.
    RunSeconds(1.2);
    EXPECT_FALSE(missed);
    EXPECT_EQ(Engine::Scene::FindAll<UI::IModal>().size(), 0);
    RunSeconds(0.2);
    EXPECT_FALSE(caught);
    EXPECT_EQ(Engine::Scene::FindAll<UI::IModal>().size(), 1);
}

TEST_F(InterfaceTest, ThePolledInputTellsTapsFromDragsAndThePanelsFromTheWater) {
    // The panel covers the lowest 300 units, so a touch at height 100 meets it and one at height
    // 800 meets the water.
    Build(R"(<Object><Camera/><LegacyInputManager/>
      <Object><Canvas/><Object anchors="stretch-bottom" size="0 300"><Image m_BlocksPointer="true"/></Object></Object>
    </Object>)");
    std::vector<std::string> heard;
    LegacyInputManager::OnWorldTap.Subscribe({this, [&] { heard.push_back("world tap"); }});
    LegacyInputManager::OnUITap.Subscribe({this, [&] { heard.push_back("panel tap"); }});
    LegacyInputManager::OnWorldDragEnd.Subscribe({this, [&] { heard.push_back("world drag"); }});
    LegacyInputManager::OnUIDragEnd.Subscribe(
        {this, [&](const UIDragEndEventArgs& end) { heard.push_back(end.IsToss ? "panel toss" : "panel drag"); }});

    Tap({100, 800});
    Tap({100, 100});
    // A drag belongs to the place where it begins, not where it ends. The same path is a toss over
    // 0.2 seconds but a plain drag within a single frame.
    Drag({100, 100}, {100, 800}, 0.2);
    Drag({100, 100}, {100, 800}, FRAME_SECONDS);
    Drag({100, 800}, {100, 100}, 0.2);
    EXPECT_THAT(heard, ElementsAre("world tap", "panel tap", "panel toss", "panel drag", "world drag"));
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
