/*
 * Sorts the saved creatures into cached views, one for the main game and one for each timed event,
 * and carries out the steps that move the player along them. Reads go through `ViewOf`, which
 * builds the views on demand; `Update` throws them away and builds them again from the saved list.
 * Creatures are added silently here, so seeding and the resets end in `UpdateAndSave`, which
 * brings views and save up to date together.
 */
#include "Scripts/Core/Static/GameStateCreatures.h"

#include <algorithm>
#include <array>

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

struct View {
    GameStateCreatures::List alive;
    GameStateCreatures::List unlocked;

    std::shared_ptr<Creature> Active() const { return alive.empty() ? nullptr : alive.back(); }
};

// Only these events get a view of their own. For one that is missing here `IsEventCreature` is
// false, so its lists are empty and its active creature is null.
constexpr std::array TIMED_EVENTS{EventName::Halloween};

std::map<EventName, View> s_views;

const View& ViewOf(EventName event) {
    // The main game's view stands for all of them: while it lacks a living or an unlocked
    // creature, each read rebuilds the views.
    if (!GameStateCreatures::IsInitialized() && GameState::IsInitialized()) GameStateCreatures::Update();
    return s_views[event];
}

template <class Get>
auto ForEveryEvent(Get get) {
    std::map<EventName, std::invoke_result_t<Get, EventName>> byEvent;
    for (const EventName event : TIMED_EVENTS) byEvent[event] = get(event);
    return byEvent;
}

/// A save from a later version may hold a species that this one lacks. It stays saved, but takes no part in the game.
bool IsUnknownSpecies(const Creature& creature) {
    // Until the definitions are loaded no species counts as unknown.
    DefinitionStore* store = DefinitionStore::Instance();
    const auto definition = store && store->IsLoaded() ? store->GetDefinition<CreatureDefinition>() : nullptr;
    return definition && !definition->Find(creature.Id());
}

void Rebuild(EventName event) {
    View view;
    for (const auto& creature : GameState::Creatures().Items()) {
        if (!GameStateCreatures::IsEventCreature(*creature, event) || IsUnknownSpecies(*creature)) continue;
        // The two lists are independent: a creature may be in both, in one or in neither.
        if (creature->IsAlive()) view.alive.push_back(creature);
        if (creature->IsUnlocked()) view.unlocked.push_back(creature);
    }
    // `View::Active` takes the last element, so this order is what makes it the highest id alive.
    std::ranges::stable_sort(view.alive, {}, &Creature::Id);
    std::ranges::stable_sort(view.unlocked, {}, &Creature::Id);
    s_views[event] = std::move(view);
}

void AddSilently(int id) { GameState::Creatures().Add(std::make_shared<Creature>(id), true); }

void UpdateAndSave() {
    // The views come first, so that they are already right when the change signals of the save go
    // out.
    GameStateCreatures::Update();
    GameState::SaveSync(GameStateOption::Creatures, true);
}

} // namespace

void GameStateCreatures::Update() {
    // Clearing comes before the check, so that without a loaded game no view keeps old creatures.
    s_views.clear();
    if (!GameState::IsInitialized()) return;
    Rebuild(EventName::None);
    for (const EventName event : TIMED_EVENTS) Rebuild(event);
}

bool GameStateCreatures::IsInitialized() {
    const View& main = s_views[EventName::None];
    return !main.alive.empty() && !main.unlocked.empty();
}

std::map<EventName, GameStateCreatures::List> GameStateCreatures::ActiveEventCreatures() {
    return ForEveryEvent(GetActiveEventCreatures);
}

std::map<EventName, GameStateCreatures::List> GameStateCreatures::UnlockedEventCreatures() {
    return ForEveryEvent(GetUnlockedEventCreatures);
}

std::map<EventName, std::shared_ptr<Creature>> GameStateCreatures::ActiveEventCreature() {
    return ForEveryEvent(GetActiveEventCreature);
}

GameStateCreatures::List GameStateCreatures::GetActiveEventCreatures(EventName event) { return ViewOf(event).alive; }

GameStateCreatures::List GameStateCreatures::GetUnlockedEventCreatures(EventName event) {
    return ViewOf(event).unlocked;
}

std::shared_ptr<Creature> GameStateCreatures::GetActiveEventCreature(EventName event) { return ViewOf(event).Active(); }

bool GameStateCreatures::IsEventCreature(const Creature& creature, EventName event) {
    const bool isKnown = event == EventName::None || std::ranges::find(TIMED_EVENTS, event) != TIMED_EVENTS.end();
    // The ids are split into blocks of equal size, and the event's number picks the block: number
    // 2 owns the ids from twice the block size up to just below three times it. Negative ids are
    // ruled out first, because integer division rounds towards zero and would put -1 into block 0.
    return isKnown && creature.Id() >= 0 && creature.Id() / CREATURE_IDS_PER_EVENT == static_cast<int>(event);
}

void GameStateCreatures::Evolve(EventName event, const std::function<void()>& onNewLevelCallback) {
    const auto active = GetActiveEventCreature(event);
    if (!active) return;

    // With creature 4 active this looks for 5. If 5 is in the save, it comes alive again without
    // the callback; if not, it is added and the callback runs.
    if (const auto next = FindById(GameState::Creatures(), active->Id() + 1)) {
        next->SetIsAlive(true);
    } else {
        AddSilently(active->Id() + 1);
        if (onNewLevelCallback) onNewLevelCallback();
    }
    // `active` still means the creature that was left, whatever has happened to the views since.
    // Its food level stops at the largest value instead of wrapping round.
    active->SetFoodLevel(Engine::SaturatingAdd(active->FoodLevel(), 1));
    GameState::Stats().CountEvolution();
}

void GameStateCreatures::SeedEventCreatures(EventName event) {
    for (const int step : {1, 0}) {
        const int id = ToEventCreatureId(event, step);
        // A creature that is already saved is left as it is, so seeding again loses no progress.
        if (!FindById(GameState::Creatures(), id)) AddSilently(id);
    }
    UpdateAndSave();
}

void GameStateCreatures::Reset() {
    // The loop runs over a copy of the list, so a rebuild of the views during `Reset` does not
    // disturb it.
    for (const auto& creature : ActiveCreatures()) creature->Reset();
    UpdateAndSave();
}

void GameStateCreatures::ResetEvent() {
    for (const EventName event : TIMED_EVENTS) {
        for (const auto& creature : GetActiveEventCreatures(event)) creature->Reset();
    }
    UpdateAndSave();
}

} // namespace Velmora::Games::Tidelorn::Core
