/*
 * Sets up the aquarium's world on top of the economy fixture, so that tests can act on the player,
 * the prey and the camera. Dive starts a game at a given creature, LetPreyIn ends the intro and
 * gives the water time to fill, and Evolve plays the part of the button. The accessors go through
 * the managers' instances, so they are of use only after Dive.
 */
#pragma once

#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Game/CoreElements/CameraController.h"
#include "Scripts/Game/CoreElements/CreatureController.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/PlayerController.h"
#include "Scripts/Game/Manager/CreatureManager.h"
#include "Scripts/Game/Manager/InputManager.h"
#include "Tests/Common/EconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

/// The game's world over its economy, without the interface. No prey comes until `LetPreyIn`.
class AquariumTest : public EconomyTest {
public:
    static void Dive(int creature, Save save = {}) {
        // Replaces any "Creatures" entry that the caller put into the save.
        save["Creatures"] = CreaturesUpTo(creature);
        // The state is loaded before the objects are built, so that they start up on it.
        Load(save);
        Build(R"(<Object name="Game">
          <Object name="Assets" template="Managers/AssetStore"/>
          <Object name="World" template="Game/World"/>
          <Object name="Economy" template="Managers/Economy">
            <Object name="GameManager"><GameManager m_CameraController="@World/CameraRig"/></Object>
          </Object>
        </Object>)");
        // The fixture's taps must not be taken for the player's first.
        for (Engine::Behaviour* each : Engine::Scene::FindAll<Engine::Behaviour>()) {
            // The types are matched by name, and a behaviour may have none.
            const auto* type = each->GetBehaviourType();
            if (type && (type->Name == "UnlockUpdater" || type->Name == "EnergyGenerator")) each->SetEnabled(false);
        }
        // Gives the new objects a few frames to start before a test touches them.
        RunFrames(4);
    }

    static void LetPreyIn() {
        Core::GameState::Unlocks().SetShowIntroFirstTap(false);
        // Prey arrives over time, so a test that counts it needs these seconds.
        RunSeconds(3);
    }

    static CreatureManager& Creatures() { return *CreatureManager::Instance(); }
    static PlayerController& Player() { return *Engine::Ref<PlayerController>(Creatures().Player()); }
    static Engine::Vec2 PlayerPosition() { return Player().GetTransform().Position(); }
    static CameraController& Camera() { return GameManager::Instance()->CameraController(); }
    static void SetMode(ORM::GameMode mode) { GameManager::Instance()->SetGameMode(mode); }

    /// What the creature screen's button does, once it is paid for.
    static void Evolve() {
        // The evolution is started on the scene before the state moves on to the next creature.
        GameManager::Instance()->StartEvolution({}, {});
        Core::GameStateCreatures::Evolve(Core::EventName::None);
    }
};

} // namespace Velmora::Games::Tidelorn::Game
