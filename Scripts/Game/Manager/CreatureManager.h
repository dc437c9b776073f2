#pragma once

#include <array>
#include <vector>

#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Enums/CreatureSize.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

class CreatureController;
class PlayerController;
struct EnvironmentChangeArgs;
struct GameModeChangeEventArgs;

/// Stocks the aquarium: the player's creature, and as prey the three species below it, in three sizes.
class CreatureManager final : public SingletonBehaviour<CreatureManager> {
public:
    using Creatures = std::vector<Engine::Ref<CreatureController>>;

    static void Describe(Engine::Fields<CreatureManager>& fields);

    /// In the order in which they came.
    const Creatures& CreaturesLarge() const { return m_shoals[0].Live; }
    const Creatures& CreaturesMedium() const { return m_shoals[1].Live; }
    const Creatures& CreaturesSmall() const { return m_shoals[2].Live; }
    PlayerController* Player() const { return m_player.Get(); }

    void SpawnPlayer(Engine::Vec2 position = {}, float rotation = 0);
    /// Somewhere out of sight.
    void SpawnCreature(Core::CreatureSize size);
    void SpawnCreature(Core::CreatureSize size, Engine::Vec2 position, float rotation);
    /// Each spawns one creature of the largest size that is short, if any is.
    void TrySpawnCreaturesNormal() { TrySpawn({m_CreatureCountLarge, m_CreatureCountMedium, m_CreatureCountSmall}); }
    void TrySpawnCreaturesLow() {
        TrySpawn({m_CreatureCountLargeLow, m_CreatureCountMediumLow, m_CreatureCountSmallLow});
    }
    void RemoveCreature(CreatureController& creature);

    void KillAllCreatures();
    /// Notes where everyone is, so that the same scene can be put back.
    void CacheCreatures();
    void ClearCache();
    void SpawnFromCache();

    /// The player's species in the present game mode; all zero if there is none yet.
    Engine::Task<Core::CreatureData> GetCurrentCreatureData();
    /// Up to three species directly below it, highest first.
    Engine::Task<std::vector<Core::CreatureData>> GetLastThreeCreatures();
    /// Moves the prey down a size when the player's species has changed, and gives a new game its first two creatures.
    Engine::Task<> CheckUnlockedCreatures();
    Engine::Task<> UpdateCreatureData();

private:
    struct Placement {
        Engine::Vec2 Position{};
        float Rotation = 0;
    };

    /// The prey of one size.
    struct Shoal {
        Core::CreatureSize Size;
        bool IsUnlocked = false;
        Core::CreatureData Species;
        Creatures Live;
        std::vector<Placement> Cache;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Populate(); }

    Engine::Task<> Populate();
    void TrySpawn(const std::array<int, 3>& wantedCounts);
    Shoal& ShoalOf(Core::CreatureSize size);
    Engine::Object& Place(const Engine::Template& what, Placement where);
    void ShiftShoalsDown();

    void OnGameModeChange(const GameModeChangeEventArgs& change);
    void OnEnvironmentChangeStarted() { m_isTransitioning = true; }
    void OnEnvironmentChange(const EnvironmentChangeArgs& change);
    void OnEnvironmentChangeEnded() { m_isTransitioning = false; }
    void OnReset();

    ORM::Subscriptions m_subscriptions;
    std::array<Shoal, 3> m_shoals{Shoal{Core::CreatureSize::Large, true}, Shoal{Core::CreatureSize::Medium},
                                  Shoal{Core::CreatureSize::Small}};
    Engine::Ref<PlayerController> m_player;
    Core::CreatureData m_creatureDataCurrent;
    bool m_isTransitioning = false;
    Placement m_playerPositionCache;
    Engine::Template m_CreatureTemplate;
    Engine::Template m_PlayerTemplate;
    /// Most of the crowd is the prey that pays; the smaller sizes, worth about an eighth and a sixty-fourth of it, give
    /// the water depth. Saving energy halves the crowd and leaves out the ones least worth drawing.
    int m_CreatureCountLarge = 20;
    int m_CreatureCountMedium = 15;
    int m_CreatureCountSmall = 10;
    int m_CreatureCountLargeLow = 10;
    int m_CreatureCountMediumLow = 7;
    int m_CreatureCountSmallLow = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
