/*
 * Drives three small types built on Manager, SingletonBehaviour and LazySingletonBehaviour through
 * creation, duplication and destruction in a scene, and checks which object counts as the
 * instance. Creation and Destroy() take full effect when frames run, so the tests depend on where
 * RunFrames stands between the steps.
 */
#include "Scripts/Game/Manager/Manager.h"

#include "Plugins/Zorl/Super/LazySingletonBehaviour.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Engine::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using ManagerTest = EngineTest;

struct TideManager : Manager<TideManager> {
    void AfterAwake() override { s_isInitialized = true; }
};

struct Loner : SingletonBehaviour<Loner> {
    void OnCreate() override {}
};

struct Lazy : Zorl::Super::LazySingletonBehaviour<Lazy> {};

TEST_F(ManagerTest, ASecondManagerIsDestroyedWithoutHarmToTheFirst) {
    TideManager& first = Object::Create("First").Add<TideManager>();
    const Engine::Ref<TideManager> second = &Object::Create("Second").Add<TideManager>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_THAT(Warnings, ElementsAre(HasSubstr("TideManager [Second] singleton. Destroying this instance.")));
    EXPECT_EQ(TideManager::Instance().Get(), &first);
    EXPECT_TRUE(TideManager::IsInitializedStatic());

    first.GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(TideManager::Exists());
    EXPECT_FALSE(TideManager::IsInitializedStatic());
}

TEST_F(ManagerTest, WaitersRunOnceInitialisedUnlessTheyAreGone) {
    int calls = 0;
    auto gone = std::make_unique<Engine::Owner>();
    TideManager::WaitForInitialization({this, [&] { ++calls; }});
    // This owner is destroyed before a manager exists. Adding 100 makes a stray call unmistakable:
    // the final count would be 102 and not 2.
    TideManager::WaitForInitialization({gone.get(), [&] { calls += 100; }});
    RunFrames(2);
    gone.reset();
    Object::Create("Tide").Add<TideManager>();
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    // The manager is ready by now, so this waiter runs at once, without another frame: 1 from the
    // first waiter and 1 from this one.
    TideManager::WaitForInitialization({this, [&] { ++calls; }});
    EXPECT_EQ(calls, 2);
}

TEST_F(ManagerTest, ASingletonWithItsOwnCreationIsAdoptedOnlyWhileItIsTheOnlyOne) {
    Loner& first = Object::Create("First").Add<Loner>();
    Object::Create("Second").Add<Loner>().GetObject().Destroy();
    // Destroy() is still pending here, so two objects exist and neither is adopted. After the
    // frame one is left, and Instance() finds it.
    EXPECT_FALSE(Loner::Instance());
    EXPECT_THAT(Warnings, ElementsAre(HasSubstr("Loner singleton before it is initialized.")));
    RunFrames();
    EXPECT_EQ(Loner::Instance().Get(), &first);
}

TEST_F(ManagerTest, ALazySingletonMakesItsObjectOnce) {
    EXPECT_EQ(Lazy::Instance(), Lazy::Instance());
    EXPECT_EQ(Engine::Scene::ObjectCount(), 1u);
    EXPECT_THAT(Lazy::Instance()->GetObject().Name(), testing::EndsWith("Lazy [Singleton]"));
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
