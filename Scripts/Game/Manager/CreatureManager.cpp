/*
 * Keeps the player and three shoals of prey in the water. Populate loops for as long as it runs
 * and adds at most one creature per step, while UpdateCreatureData derives each shoal's species
 * from the saved creatures that are alive. The shoals stand in the order large, medium, small, and
 * much of the code relies on that index. A change of environment caches the positions, kills
 * everyone and spawns them again, with m_isTransitioning holding the loop back meanwhile.
 */
#include "Scripts/Game/Manager/CreatureManager.h"

#include "Engine/Time/Random.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Helpers/RandomHelper.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/CoreElements/BoundsState.h"
#include "Scripts/Game/CoreElements/CreatureController.h"
#include "Scripts/Game/CoreElements/PlayerController.h"
#include "Scripts/Game/CoreElements/RectExtensions.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

/// After an evolution the new large prey are all back within a second, yet they swim in one by one.
constexpr double SPAWN_SECONDS = 0.04;

/// The species of the present game mode, highest first.
std::vector<const CreatureData*> Ladder(const CreatureDefinition& definition) {
    const EventName event = GameManager::Instance()->EventNameIfOpen();
    std::vector<const CreatureData*> ladder;
    for (const CreatureData& species : definition.Creatures()) {
        if (species.Event() == event) ladder.push_back(&species);
    }
    // A higher id ranks higher. The pointers lead into the definition, so the caller has to hold
    // on to it while using the ladder.
    std::ranges::sort(ladder, std::greater(), &CreatureData::Id);
    return ladder;
}

std::vector<const CreatureData*> LivingLadder(const CreatureDefinition& definition) {
    std::vector ladder = Ladder(definition);
    // A species without a saved entry counts as not living. The order of the rest is kept.
    std::erase_if(ladder, [](const CreatureData* species) {
        const auto saved = FindById(GameState::Creatures(), species->Id());
        return !saved || !saved->IsAlive();
    });
    return ladder;
}

} // namespace

ENGINE_BEHAVIOUR(CreatureManager);

void CreatureManager::Describe(Fields<CreatureManager>& fields) {
    fields.Add("m_CreatureTemplate", &CreatureManager::m_CreatureTemplate);
    fields.Add("m_PlayerTemplate", &CreatureManager::m_PlayerTemplate);
    fields.Add("m_CreatureCountLarge", &CreatureManager::m_CreatureCountLarge);
    fields.Add("m_CreatureCountMedium", &CreatureManager::m_CreatureCountMedium);
    fields.Add("m_CreatureCountSmall", &CreatureManager::m_CreatureCountSmall);
    fields.Add("m_CreatureCountLargeLow", &CreatureManager::m_CreatureCountLargeLow);
    fields.Add("m_CreatureCountMediumLow", &CreatureManager::m_CreatureCountMediumLow);
    fields.Add("m_CreatureCountSmallLow", &CreatureManager::m_CreatureCountSmallLow);
}

void CreatureManager::SpawnPlayer(Vec2 position, float rotation) {
    // Only the reference is replaced, an earlier player is not killed; OnReset and
    // OnEnvironmentChange therefore call KillAllCreatures first.
    m_player = &Place(m_PlayerTemplate, {position, rotation}).Require<PlayerController>();
}

void CreatureManager::SpawnCreature(CreatureSize size) {
    const BoundsState& bounds = GameManager::Instance()->Bounds();
    const Vec2 position =
        RectHelper::RandomPoint(bounds.SpawnRegions().at(RandomHelper::GetRandomIndex(bounds.SpawnRegionSizes())));
    SpawnCreature(size, position, static_cast<float>(Random::Range(0, 360)));
}

void CreatureManager::SpawnCreature(CreatureSize size, Vec2 position, float rotation) {
    Shoal& shoal = ShoalOf(size);
    auto& creature = Place(m_CreatureTemplate, {position, rotation}).Require<CreatureController>();
    // The species is taken from the shoal at this moment, so UpdateCreatureData must have set it
    // before.
    creature.Initialize(*this, shoal.Species, size);
    shoal.Live.push_back(&creature);
}

void CreatureManager::RemoveCreature(CreatureController& creature) {
    // Looks only in the shoal of the creature's present size, so a creature's size and the list
    // that holds it have to change together.
    std::erase(ShoalOf(creature.Size()).Live, Ref<CreatureController>(&creature));
}

void CreatureManager::KillAllCreatures() {
    for (Shoal& shoal : m_shoals) {
        // The list is detached before the killing starts, so a call of RemoveCreature from within
        // Kill could not disturb the loop.
        for (const auto& creature : std::exchange(shoal.Live, {})) creature->Kill();
    }
    if (const Ref player = std::exchange(m_player, nullptr)) player->Kill();
}

void CreatureManager::CacheCreatures() {
    const auto placementOf = [](const Behaviour& swimmer) {
        return Placement{swimmer.GetTransform().Position(), swimmer.GetTransform().Rotation()};
    };
    for (Shoal& shoal : m_shoals) {
        // An empty shoal keeps its old cache. On the way into prestige 20 large creatures are
        // noted and killed, and none are spawned there; on the way out the shoal is empty, and the
        // 20 noted places are still there for SpawnFromCache.
        if (!shoal.Live.empty()) shoal.Cache.clear();
        for (const auto& creature : shoal.Live) shoal.Cache.push_back(placementOf(*creature));
    }
    if (m_player) m_playerPositionCache = placementOf(*m_player);
}

void CreatureManager::ClearCache() {
    for (Shoal& shoal : m_shoals) shoal.Cache.clear();
    m_playerPositionCache = {};
}

void CreatureManager::SpawnFromCache() {
    for (const Shoal& shoal : m_shoals) {
        // A locked size still holds the species of another ladder.
        if (!shoal.IsUnlocked) continue;
        for (const auto& [position, rotation] : shoal.Cache) SpawnCreature(shoal.Size, position, rotation);
    }
    // With nothing cached the placement is the default one, and the player appears at the origin
    // with no rotation.
    SpawnPlayer(m_playerPositionCache.Position, m_playerPositionCache.Rotation);
}

Task<CreatureData> CreatureManager::GetCurrentCreatureData() {
    const auto definition = co_await DefinitionStore::Require<CreatureDefinition>();
    const std::vector living = LivingLadder(*definition);
    co_return living.empty() ? CreatureData{} : *living.front();
}

Task<std::vector<CreatureData>> CreatureManager::GetLastThreeCreatures() {
    const auto definition = co_await DefinitionStore::Require<CreatureDefinition>();
    const std::vector living = LivingLadder(*definition);
    std::vector<CreatureData> below;
    // Index 0 is the player's own species. Living ids 5, 4, 3, 2, 1 give 4, 3, 2; living ids 2, 1
    // give just 1.
    for (std::size_t i = 1; i < living.size() && i <= m_shoals.size(); ++i) below.push_back(*living[i]);
    co_return below;
}

Task<> CreatureManager::CheckUnlockedCreatures() {
    const int knownId = m_creatureDataCurrent.Id();
    const auto definition = co_await DefinitionStore::Require<CreatureDefinition>();
    if (const std::vector living = LivingLadder(*definition); !living.empty()) {
        // On the first run, and after a mode change that has killed everyone, the ids differ too,
        // but then the shoals are empty and the shift moves nothing.
        if (living.front()->Id() != knownId) ShiftShoalsDown();
        co_return;
    }

    std::vector ladder = Ladder(*definition);
    // Nothing is alive, so the two lowest species are taken from the end of the ladder: the higher
    // becomes the player's, the other its large prey. A saved entry is revived instead of being
    // added twice, and a ladder with a single species yields one.
    for (int seeded = 0; seeded < 2 && !ladder.empty(); ++seeded, ladder.pop_back()) {
        if (const auto saved = FindById(GameState::Creatures(), ladder.back()->Id())) {
            saved->SetIsAlive(true);
        } else {
            GameState::Creatures().Add(std::make_shared<Creature>(*ladder.back()));
        }
    }
}

Task<> CreatureManager::UpdateCreatureData() {
    // Has to come before m_creatureDataCurrent is overwritten, because it compares the old id with
    // the new one to notice an evolution.
    co_await CheckUnlockedCreatures();
    m_creatureDataCurrent = co_await GetCurrentCreatureData();
    const std::vector below = co_await GetLastThreeCreatures();
    for (std::size_t i = 0; i < m_shoals.size(); ++i) {
        // A shoal with no species left for it keeps its former one and is locked, except the large
        // shoal, which is always unlocked. Living ids 2, 1 give the large shoal species 1 and lock
        // the other two.
        if (i < below.size()) m_shoals[i].Species = below[i];
        m_shoals[i].IsUnlocked = i < below.size() || i == 0;
    }
}

void CreatureManager::OnEnable() {
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, &CreatureManager::OnGameModeChange});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &CreatureManager::UpdateCreatureData});
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChangeStarted,
                        {this, &CreatureManager::OnEnvironmentChangeStarted});
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChange, {this, &CreatureManager::OnEnvironmentChange});
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChangeEnded,
                        {this, &CreatureManager::OnEnvironmentChangeEnded});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &CreatureManager::OnReset});
}

void CreatureManager::OnDisable() { m_subscriptions.Clear(); }

Task<> CreatureManager::Populate() {
    SpawnPlayer();
    // Awaited before the loop, since the large shoal is unlocked from the start but has no species
    // yet.
    co_await UpdateCreatureData();
    while (true) {
        // Spawning rests while the intro's first tap is pending, during a transition, and in
        // prestige, where the shoals must stay empty for their caches to survive.
        if (!GameState::Unlocks().ShowIntroFirstTap() && !m_isTransitioning &&
            GameManager::CurrentMode() != ORM::GameMode::Prestige) {
            GameState::Settings().IsEnergySavingMode() ? TrySpawnCreaturesLow() : TrySpawnCreaturesNormal();
        }
        co_await Seconds(SPAWN_SECONDS);
    }
}

void CreatureManager::TrySpawn(const std::array<int, 3>& wantedCounts) {
    for (std::size_t i = 0; i < m_shoals.size(); ++i) {
        const Shoal& shoal = m_shoals[i];
        // Larger sizes come first, and one call spawns one creature: with 20, 14 and 3 alive of
        // 20, 15 and 10 wanted, a medium one comes. Surplus creatures are not removed, so
        // switching to energy saving thins the crowd only as they disappear.
        if (shoal.IsUnlocked && std::ssize(shoal.Live) < wantedCounts[i]) return SpawnCreature(shoal.Size);
    }
}

CreatureManager::Shoal& CreatureManager::ShoalOf(CreatureSize size) {
    return m_shoals[size == CreatureSize::Large ? 0 : size == CreatureSize::Medium ? 1 : 2];
}

Object& CreatureManager::Place(const Template& what, Placement where) {
    Object& object = what.Instantiate(&GetObject());
    object.GetTransform().SetPosition(where.Position);
    object.GetTransform().SetRotation(where.Rotation);
    return object;
}

// Makes room for a new large species after an evolution. If the player goes from id 4 to 5, the
// large prey of id 3 become medium, the medium of id 2 become small, and the small of id 1 are
// killed.
void CreatureManager::ShiftShoalsDown() {
    for (const auto& creature : m_shoals.back().Live) creature->Kill();
    // Runs from the smallest size upwards; the other way round, the large creatures would be
    // carried through every shoal to the last.
    for (std::size_t i = m_shoals.size() - 1; i > 0; --i) {
        m_shoals[i].Live = std::exchange(m_shoals[i - 1].Live, {});
        for (const auto& creature : m_shoals[i].Live) creature->Shrink(m_shoals[i].Size);
    }
}

void CreatureManager::OnGameModeChange(const GameModeChangeEventArgs& change) {
    // Changes between other modes leave the creatures alone here; OnEnvironmentChange deals with
    // them.
    if (change.From != ORM::GameMode::Event && change.To != ORM::GameMode::Event) return;
    KillAllCreatures();
    UpdateCreatureData();
}

void CreatureManager::OnEnvironmentChange(const EnvironmentChangeArgs& change) {
    // The positions must be noted before the killing empties the lists.
    CacheCreatures();
    KillAllCreatures();
    if (change.To != ORM::GameMode::Prestige) SpawnFromCache();
    UpdateCreatureData();
}

void CreatureManager::OnReset() {
    KillAllCreatures();
    // Without this, the next change of environment could bring back creatures from before the
    // reset.
    ClearCache();
    SpawnPlayer();
}

} // namespace Velmora::Games::Tidelorn::Game
