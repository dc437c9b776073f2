/*
 * Plays the aquarium from a loaded save and checks eating, stocking, steering, evolution and the
 * changes of game mode. The fixture records each bite and each finished evolution from static
 * events, and Census tells which species swim in which shoal. Tests that count prey first close
 * the player's mouth, because otherwise feeding would change the numbers. Most waits are given in
 * seconds or frames that are tied to how long an animation or a refill takes.
 */
#include "Scripts/Game/Args/EatArgs.h"
#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/CoreElements/CreatureMouth.h"
#include "Scripts/Game/CoreElements/PlayerHint.h"
#include "Scripts/Game/Effects/ClickRipple.h"
#include "Tests/Game/Aquarium/AquariumTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Core::CreatureSize;
using Core::GameState;
using Engine::Scene;
using Engine::Vec2;
using ORM::GameMode;
using testing::ElementsAre;

class Aquarium : public AquariumTest {
protected:
    Aquarium() {
        // The amount is noted at the moment of the bite, in order, so later changes of the food
        // level do not alter it.
        CreatureModel::OnEat.Subscribe(
            {this, [this](const EatArgs& bite) { Bites.push_back(bite.Food.Amount().ToFloat()); }});
        GameManager::OnEvolutionEnd.Subscribe({this, [this] { ++EndedEvolutions; }});
    }

    static void PutPreyInMouth() {
        // The prey appears right at the mouth, so it is caught without any swimming.
        Creatures().SpawnCreature(CreatureSize::Large, Scene::Find<CreatureMouth>()->GetTransform().Position(), 0);
    }

    /// Out of everyone's reach.
    static void CloseMouth() { Scene::Find<CreatureMouth>()->GetObject().SetActive(false); }

    /// How many there are of each species, for each size from large to small.
    static std::vector<std::map<int, int>> Census() {
        // Shoals without prey still add an empty map, which keeps the three positions fixed for
        // ElementsAre.
        std::vector<std::map<int, int>> census;
        for (const auto* shoal :
             {&Creatures().CreaturesLarge(), &Creatures().CreaturesMedium(), &Creatures().CreaturesSmall()}) {
            auto& counts = census.emplace_back();
            for (const auto& creature : *shoal) ++counts[creature->GetObject().Require<CreatureInfo>().Id()];
        }
        return census;
    }

    static std::map<int, int> Of(int species, int count) { return {{species, count}}; }
    static inline const std::map<int, int> NONE;

    std::vector<float> Bites;
    int EndedEvolutions = 0;
};

TEST_F(Aquarium, EachPreyInTheMouthPaysFourFeedingsOnceAndIsSwallowed) {
    Dive(4);
    const auto table = Core::DefinitionStore::Instance()->GetDefinition<Core::CreatureDefinition>();
    // For creature 4 the large prey is species 3, and a bite is worth four times its food at level
    // 1.
    const float bite = (*table)[3].GetFoodByLevel(1).Food().Amount().ToFloat() * 4;
    PutPreyInMouth();
    PutPreyInMouth();
    RunFrames(3);
    // Caught prey leaves its shoal within a few frames, although its object lives on until it is
    // swallowed.
    EXPECT_TRUE(Creatures().CreaturesLarge().empty());
    RunSeconds(0.6);
    EXPECT_THAT(Bites, ElementsAre(testing::FloatEq(bite), testing::FloatEq(bite)));
    EXPECT_FLOAT_EQ(Energy(), 2 * bite);
    EXPECT_EQ(Scene::FindAll<CreatureController>().size(), 0);
    // The model that is left is the player's own.
    EXPECT_EQ(Scene::FindAll<CreatureModel>().size(), 1);

    // A food level that the table lacks is worth nothing, and the bite still pays.
    FindById(GameState::Creatures(), 3)->SetFoodLevel(100000);
    PutPreyInMouth();
    RunFrames(3);
    EXPECT_EQ(Bites.back(), 4);
}

TEST_F(Aquarium, PreyThatIsBeingSwallowedGoesWithThePlayer) {
    Dive(4);
    PutPreyInMouth();
    RunFrames(3);
    // The prey is no longer in any shoal at this point, so clearing the shoals alone would leave
    // it behind.
    Creatures().KillAllCreatures();
    RunFrames(3);
    EXPECT_EQ(Scene::FindAll<CreatureController>().size(), 0);
}

TEST_F(Aquarium, IsStockedWithTheThreeSpeciesBelowThePlayersOnceTheIntroIsOver) {
    Dive(5);
    CloseMouth();
    RunSeconds(1);
    EXPECT_THAT(Census(), ElementsAre(NONE, NONE, NONE));

    // Saving energy halves the shoals, with 15 rounded down to 7, and leaves out the smallest
    // prey.
    GameState::Settings().SetIsEnergySavingMode(true);
    LetPreyIn();
    EXPECT_THAT(Census(), ElementsAre(Of(4, 10), Of(3, 7), NONE));
    GameState::Settings().SetIsEnergySavingMode(false);
    RunFrames(4);
    // Index 10 is the first newcomer after the ten that were there. It must start outside the view
    // instead of popping up in it.
    EXPECT_FALSE(Camera().Bounds().Screen().Contains(Creatures().CreaturesLarge().at(10)->GetTransform().Position()));
    RunSeconds(2);
    EXPECT_THAT(Census(), ElementsAre(Of(4, 20), Of(3, 15), Of(2, 10)));
}

TEST_F(Aquarium, ATapSteersAlwaysButSprintsAndRipplesOnceASecond) {
    Dive(1);
    InputManager::OnWorldTap.Invoke(nullptr, Vec2{2, 4});
    RunSeconds(0.2);
    EXPECT_TRUE(Player().IsSprinting());
    // Only 0.2s after the first tap, this one changes the direction but adds no second ripple.
    InputManager::OnWorldTap.Invoke(nullptr, Vec2{-1, -3});
    EXPECT_EQ(Scene::FindAll<ClickRipple>().size(), 1);

    RunSeconds(6);
    EXPECT_LT(glm::distance(PlayerPosition(), {-1, -3}), 0.15f);
    // On arrival the target is cleared, and the ripple has removed itself.
    EXPECT_EQ(Player().MoveTarget(), Vec2(0));
    EXPECT_EQ(Scene::FindAll<ClickRipple>().size(), 0);
    EXPECT_TRUE(Player().OnWorldTap({1, 1}));
}

TEST_F(Aquarium, HuntsByItselfOnceAutomatedEvenWithASpeedLevelBeyondItsTable) {
    Dive(4);
    // A level that the table does not have must not stop the hunt.
    Core::GameStateCreatures::ActiveCreature()->SetSpeedLevel(99);
    GameState::Unlocks().SetIsAutomationUnlocked(true);
    RunSeconds(2);
    // With no prey about, the automated player stays where it began.
    EXPECT_EQ(PlayerPosition(), Vec2(0));
    LetPreyIn();
    RunSeconds(30);
    EXPECT_GT(Bites.size(), 10);
}

TEST_F(Aquarium, AnEvolutionSwapsTheModelShiftsThePreyAndLetsNothingBeEaten) {
    Dive(2);
    CloseMouth();
    LetPreyIn();
    // Held by reference, so that the same animal can be looked at after it has moved to another
    // shoal.
    const Engine::Ref<CreatureController> formerlyLarge = Creatures().CreaturesLarge().front();
    Evolve();
    EXPECT_FALSE(Player().OnWorldTap({1, 1}));
    RunSeconds(2.2);
    // The camera has zoomed in by now and is back at 5 when the evolution is over.
    EXPECT_EQ(Camera().Camera().OrthographicSize(), 2);
    PutPreyInMouth();
    RunSeconds(0.5);
    EXPECT_TRUE(Bites.empty());
    EXPECT_EQ(formerlyLarge->Model()->GetTransform().LocalScale(), Vec2(0.5f));
    // The shoals move down by one: the 20 large of species 1 are now medium and the 15 medium of
    // species 0 small. Species 2 fills the large shoal with 20, and the uneaten one from the mouth
    // makes 21.
    EXPECT_THAT(Census(), ElementsAre(Of(2, 21), Of(1, 20), Of(0, 15)));

    RunSeconds(2);
    EXPECT_EQ(EndedEvolutions, 1);
    EXPECT_EQ(Player().Model()->GetObject().Name(), "Creature3");
    EXPECT_FLOAT_EQ(Player().Model()->GetTransform().LocalScale().x, (3 / 55.0f + 2) * 1.75f / 3);
    EXPECT_EQ(Camera().Camera().OrthographicSize(), 5);
}

TEST_F(Aquarium, AnEvolutionEndsAtAnyFrameRateAndAlsoWhenThePlayerIsRemoved) {
    Dive(4);
    GameState::Unlocks().SetIsAutomationUnlocked(true);
    for (int framesPerSecond = 10; framesPerSecond < 40; framesPerSecond += 3) {
        // Set anew in each round, since every evolution makes another creature the active one.
        Core::GameStateCreatures::ActiveCreature()->SetSpeedLevel(3);
        Player().OnWorldTap({2, 3});
        RunSeconds(2);
        Evolve();
        // Five seconds at each rate, from 10 to 37 frames a second, so the steps of the evolution
        // fall on different moments.
        RunFrames(framesPerSecond * 5, 1.0 / framesPerSecond);
        // The count is reset by the exchange, so an evolution that ended twice would show up in
        // its own round.
        ASSERT_EQ(std::exchange(EndedEvolutions, 0), 1) << framesPerSecond;
    }
    Evolve();
    RunSeconds(0.5);
    // The player goes away in the middle of the evolution, which must still report its end, or
    // whoever waits for it would wait on.
    Creatures().KillAllCreatures();
    RunSeconds(4);
    EXPECT_EQ(EndedEvolutions, 1);
}

TEST_F(Aquarium, TheLastCreatureIsSixTimesAsLargeOnlyOnceAndStillFitsTheView) {
    // One evolution below the last, so that the size comes from evolving and not from loading.
    Dive(PlayerController::CREATURE_MAX_ID - 1);
    Evolve();
    RunSeconds(5);
    // Its size at size level 0, with nothing else scaled on top.
    EXPECT_FLOAT_EQ(Player().Model()->GetTransform().WorldScale().x, 6 * 1.75f);
    const auto& body = *Player().Model()->GetObject().Find("Body/Sprite")->Get<Engine::SpriteRenderer>();
    const float length = body.Area().Width() * body.GetTransform().WorldScale().x;
    // The bounds are for what is seen: the sprite's own width times its scale in the world.
    EXPECT_GT(length, 2);
    EXPECT_LT(length, Camera().Bounds().Screen().Height() * 0.6f);
}

TEST_F(Aquarium, ThePrestigeViewEmptiesTheWaterAndGivesTheSameSceneBack) {
    Dive(5);
    CloseMouth();
    LetPreyIn();
    const auto census = Census();
    SetMode(GameMode::Prestige);
    // Just short of a second, so that the prey is still there to be measured, while taps are
    // already refused.
    RunFrames(58);
    EXPECT_FALSE(Player().OnWorldTap({1, 1}));
    const Vec2 before = Creatures().CreaturesSmall().back()->GetTransform().Position();
    RunSeconds(2);
    EXPECT_EQ(Scene::FindAll<MovementControllerBase>().size(), 0);
    // Moves the camera away, so that finding it in the centre later proves that it was put back.
    Camera().Move({30, 30});

    SetMode(GameMode::Default);
    RunFrames(62);
    // The same counts and nearly the same place show that the old shoals return and are not drawn
    // afresh.
    EXPECT_EQ(Census(), census);
    EXPECT_LT(glm::distance(Creatures().CreaturesSmall().back()->GetTransform().Position(), before), 0.1f);
    EXPECT_EQ(Camera().Bounds().Screen().Center(), Vec2(0));
}

TEST_F(Aquarium, AnEventStartsItsOwnLadderAndNoPreyOfTheMainGameComesAlong) {
    // The clock is set before the game loads, so the event is judged by a fixed day.
    Engine::Clock::UseStepped(Engine::DateTime::FromCivil(2026, 10, 28, 12));
    Dive(5);
    LetPreyIn();
    // Passes through the other modes first, so prey of the main game is stored and given back
    // before the event begins.
    for (const GameMode mode : {GameMode::Prestige, GameMode::Default, GameMode::Event}) {
        SetMode(mode);
        RunSeconds(1.5);
    }
    CloseMouth();
    RunSeconds(2);
    EXPECT_EQ(Player().CreatureId(), 101);
    // The event's species start at 100, so below player 101 there is one kind of prey, and the
    // other shoals stay empty.
    EXPECT_THAT(Census(), ElementsAre(Of(100, 20), NONE, NONE));

    const float energy = Energy();
    // Fed directly, since the mouth is closed. The energy goes to the event's balance and leaves
    // the main one alone.
    Player().Model()->Eat(Creatures().CreaturesLarge().front()->GetObject().Require<CreatureInfo>());
    EXPECT_EQ(Energy(), energy);
    EXPECT_FALSE(Balances().EventEnergy().Amount().IsZero());
}

TEST_F(Aquarium, AMarkerAtTheEdgePointsToAPlayerOutOfSight) {
    Dive(1);
    const Engine::Object& marker = *Scene::Find<PlayerHint>()->GetObject().Find("Marker");
    EXPECT_FALSE(marker.IsActive());
    // At 5.3 the player is just past the edge of the view. The marker keeps its x of 1 and stops
    // inside the edge at 4.55.
    Player().GetTransform().SetPosition({1, 5.3f});
    RunFrames();
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(marker.GetTransform().Position(), Vec2(1, 4.55f));
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(marker.GetTransform().Rotation(), -90);
    SetMode(GameMode::Prestige);
    // No frame runs in between, so the marker has to react to the change of mode itself.
    EXPECT_FALSE(marker.IsActive());
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
