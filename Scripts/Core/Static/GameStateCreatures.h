#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Core/Sections/Creature.h"

namespace Velmora::Games::Tidelorn::Core {

/// Views of the saved creatures, by ascending id, for the main game and for each event; and the operations that
/// change which creatures are alive. The active creature is the highest one alive: the player's.
///
/// A list is returned as a copy, since changing any creature rebuilds the views. The creatures in it are the saved
/// ones.
class GameStateCreatures {
public:
    using List = std::vector<std::shared_ptr<Creature>>;

    /// Empty while no game is loaded.
    static void Update();
    static bool IsInitialized();

    static List ActiveCreatures() { return GetActiveEventCreatures(EventName::None); }
    static List UnlockedCreatures() { return GetUnlockedEventCreatures(EventName::None); }
    /// Null if no creature is alive.
    static std::shared_ptr<Creature> ActiveCreature() { return GetActiveEventCreature(EventName::None); }

    /// One entry for every event but `None`.
    static std::map<EventName, List> ActiveEventCreatures();
    static std::map<EventName, List> UnlockedEventCreatures();
    static std::map<EventName, std::shared_ptr<Creature>> ActiveEventCreature();

    /// `None` gives the main game's.
    static List GetActiveEventCreatures(EventName event);
    static List GetUnlockedEventCreatures(EventName event);
    static std::shared_ptr<Creature> GetActiveEventCreature(EventName event);
    static bool IsEventCreature(const Creature& creature, EventName event);

    /// Moves on to the next creature. The callback runs only if the player has never reached that one before.
    static void Evolve(EventName event, const std::function<void()>& onNewLevelCallback = {});
    /// Adds the event's first creature and its food, if they are missing.
    static void SeedEventCreatures(EventName event);
    /// The ascend of the main game.
    static void Reset();
    static void ResetEvent();
};

} // namespace Velmora::Games::Tidelorn::Core
