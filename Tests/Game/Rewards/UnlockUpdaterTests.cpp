/*
 * Checks in what order features open for the player. The fixture starts a save and adds the
 * updater to a scene object; the tests then feed it taps, energy and evolutions and read the
 * resulting flags from the shared Unlocks. Open has to come first, since the updater needs a
 * started game.
 */
#include "Scripts/Game/Manager/GameManager/UnlockUpdater.h"

#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Game/Manager/InputManager.h"
#include "Tests/Common/EconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using namespace Core;

class Gates : public EconomyTest {
protected:
    static Unlocks& Open(const Save& save = {}) {
        Start(save);
        Engine::Object::Create("Updater").Add<UnlockUpdater>();
        return GameState::Unlocks();
    }

    static void Earn(int energy) { Balances().AddEnergy(Numbers::HugeNumber(energy), ORM::GameMode::Default); }
    static void Tap() { InputManager::OnWorldTap.Invoke(nullptr, Engine::Vec2()); }
};

TEST_F(Gates, ANewGameOpensStepByStep) {
    const Unlocks& unlocks = Open();
    Tap();
    // Four energy are one short of what opens the navigation, so the fifth shows where the
    // threshold lies.
    Earn(4);
    EXPECT_TRUE(unlocks.IsEnergyUnlocked());
    EXPECT_FALSE(unlocks.IsNavigationUnlocked() || unlocks.ShowIntroFirstTap());
    Earn(1);
    EXPECT_TRUE(unlocks.IsNavigationUnlocked() && unlocks.ShowIntroOpenContent());

    // Each flag is paired with the number of the creature that opens it. Creature 1 is there from
    // the start, and each evolution below adds one.
    const std::pair<bool (Unlocks::*)() const, int> gates[] = {
        {&Unlocks::IsCreatureDexUnlocked, 2}, {&Unlocks::IsBoostUnlocked, 2}, {&Unlocks::IsAutomationUnlocked, 3},
        {&Unlocks::IsLoginbonusUnlocked, 4},  {&Unlocks::IsEventUnlocked, 5}, {&Unlocks::IsShopUnlocked, 6},
        {&Unlocks::IsPrestigeUnlocked, 11},   {&Unlocks::IsPrestigeDirty, 11}};
    for (int creature = 2; creature <= 11; ++creature) {
        GameStateCreatures::Evolve(EventName::None);
        RunFrames();
        for (const auto& [isOpen, from] : gates) {
            EXPECT_EQ((unlocks.*isOpen)(), creature >= from) << creature << " " << from;
        }
        EXPECT_EQ(unlocks.ShowIntroCreatureFood(), creature < 3);
    }
    EXPECT_FALSE(unlocks.ShowIntroCreatureUpgrade() || unlocks.ShowIntroCreatureEvolution() ||
                 unlocks.IsOverviewUnlocked());
}

TEST_F(Gates, AfterAnAscendOnlyTheFirstTapReopensTheGame) {
    // One reset in the statistics marks a game after an ascend. Here 50 energy open nothing,
    // although 5 are enough in a new game.
    const Unlocks& unlocks = Open({{"Stats", R"({"m_TotalResets": 1})"}});
    Earn(50);
    EXPECT_FALSE(unlocks.IsNavigationUnlocked());
    Tap();
    EXPECT_TRUE(unlocks.IsShopUnlocked() && unlocks.IsPrestigeUnlocked() && unlocks.IsOverviewUnlocked());
    EXPECT_FALSE(unlocks.IsAutomationUnlocked());
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
