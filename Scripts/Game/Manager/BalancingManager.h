#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Brings a save from before the upgrades were repriced (balancing version 0) up to date, once, while the game loads:
/// it takes back upgrades and permacoin, pays for the creatures discovered instead, and then tells the player.
class BalancingManager final : public SingletonBehaviour<BalancingManager>, public Core::ILoadable {
public:
    static void Describe(Engine::Fields<BalancingManager>& fields);

    Core::LoadItem LoadItem() const override { return m_loadItem; }
    /// The time for the extra compensation is over.
    static bool HasOneTimedOut();

    Engine::Task<> TryInit();
    Engine::Task<> BalancingOne();
    Engine::Task<> ShowBalancingOneModal();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { TryInit(); }

    void OnGameStart();
    void ShowPartOne();
    void ShowPartTwo();
    void ShowRewards();

    Core::LoadItem m_loadItem{"Balancing", 1};
    /// The versions reached in this run, of which the player has yet to hear.
    std::vector<int> m_balancedValues;
    std::vector<Core::Reward> m_balancingOneRewards;

    Engine::LocalizedText m_BalancingOneTitle;
    Engine::LocalizedText m_BalancingOneDescription;
    Engine::Sprite m_BalancingOneIcon;
    Engine::LocalizedText m_BalancingOneDescriptionPartTwo;
    Engine::Sprite m_BalancingOneIconPartTwo;
    Engine::Sprite m_BalancingOneIconReward;
    Engine::LocalizedText m_BalancingOneButton;
    /// The extra compensation.
    std::vector<Core::Reward> m_BalancingOneRewards;
};

} // namespace Velmora::Games::Tidelorn::Game
