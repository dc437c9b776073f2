/*
 * Migrates an old save once during loading and tells the player after the game has started.
 * TryInit waits for the state and definitions, runs BalancingOne if the saved version is 0, and
 * then reports the load item. BalancingOne changes the save and queues the version in
 * m_balancedValues, which OnGameStart drains to open the modals: part one, part two, then the
 * rewards. The queue lives in memory, so the message belongs to the run that migrated.
 */
#include "Scripts/Game/Manager/BalancingManager.h"

#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Helpers/InitializationHelper.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using Numbers::HugeNumber;

ENGINE_BEHAVIOUR(BalancingManager);

namespace {

// Compared with the number of saved creatures, locked ones included: five saved give no permacoin
// and no message, six give both.
constexpr int FEWEST_CREATURES_TO_COMPENSATE = 6;

HugeNumber WorthOfDiscoveredCreatures(const CreatureDefinition& definition) {
    HugeNumber sum;
    for (const auto& creature : GameState::Creatures()) {
        const CreatureData* data = definition.Find(creature->Id());
        // Creatures that are still locked, or whose id the definition no longer has, add nothing.
        if (!data || !creature->IsUnlocked()) continue;
        const HugeNumber size = ClampedRow(data->SizeTable(), creature->SizeLevel()).Size();
        // Only the exponent of the size counts, so two sizes of one creature with the same
        // exponent are worth the same.
        sum += PrestigeAgent::BaseReward(creature->Id(), size.Exponent());
    }
    return sum;
}

} // namespace

void BalancingManager::Describe(Engine::Fields<BalancingManager>& fields) {
    fields.Add("m_BalancingOneTitle", &BalancingManager::m_BalancingOneTitle);
    fields.Add("m_BalancingOneDescription", &BalancingManager::m_BalancingOneDescription);
    fields.Add("m_BalancingOneIcon", &BalancingManager::m_BalancingOneIcon);
    fields.Add("m_BalancingOneDescriptionPartTwo", &BalancingManager::m_BalancingOneDescriptionPartTwo);
    fields.Add("m_BalancingOneIconPartTwo", &BalancingManager::m_BalancingOneIconPartTwo);
    fields.Add("m_BalancingOneIconReward", &BalancingManager::m_BalancingOneIconReward);
    fields.Add("m_BalancingOneButton", &BalancingManager::m_BalancingOneButton);
    fields.Add("m_BalancingOneRewards", &BalancingManager::m_BalancingOneRewards);
}

bool BalancingManager::HasOneTimedOut() { return TLTime::Now() > Engine::DateTime::FromCivil(2024, 4, 24); }

void BalancingManager::OnEnable() { GameManager::OnGameStart.Subscribe({this, &BalancingManager::OnGameStart}); }

void BalancingManager::OnDisable() { GameManager::OnGameStart.Unsubscribe({this, &BalancingManager::OnGameStart}); }

Engine::Task<> BalancingManager::TryInit() {
    co_await InitializationHelper::WaitForStateAndDefinitions();
    if (GameState::Settings().BalancingVersion() == 0) co_await BalancingOne();
    // Reached with or without a migration, and only after it has finished, so loading does not
    // move past this step while the save is half changed.
    m_loadItem.Increment();
}

Engine::Task<> BalancingManager::BalancingOne() {
    // Fetched before anything is taken away, so that the whole migration is saved in one piece or not at all.
    const auto definition = co_await DefinitionStore::Require<CreatureDefinition>();
    const bool isCompensated = GameState::Creatures().Count() >= FEWEST_CREATURES_TO_COMPENSATE;
    const HugeNumber permacoin = isCompensated ? WorthOfDiscoveredCreatures(*definition) : 0;

    // Nothing is awaited from here to the save, so this coroutine cannot be suspended with only
    // some of the changes made.
    GameState::Upgrades().Clear();
    // Replaces the old balance instead of adding to it; without compensation it becomes zero.
    GameState::Resources().SetPermacoin(permacoin);
    GameState::Stats().SetTotalPermacoin({});
    GameState::Settings().SetBalancingVersion(1);
    GameState::SaveSync(GameStateOption::Upgrade, true);
    // The version is not queued here, so OnGameStart has nothing to show.
    if (!isCompensated) co_return;

    // The two lists differ in one capital letter: m_BalancingOneRewards is the configured extra,
    // m_balancingOneRewards the working copy for this run.
    m_balancingOneRewards = HasOneTimedOut() ? std::vector<Reward>() : m_BalancingOneRewards;
    m_balancingOneRewards.emplace_back(Numbers::Resource(Numbers::ResourceType::Permacoin, permacoin), 100.0f);
    m_balancedValues.push_back(1);
}

void BalancingManager::OnGameStart() {
    // The queue is emptied before the loop, so a second game start in the same run shows nothing
    // again.
    for (const int version : std::exchange(m_balancedValues, {})) {
        if (version == 1) ShowBalancingOneModal();
    }
}

Engine::Task<> BalancingManager::ShowBalancingOneModal() {
    // Past the deadline part one is skipped and nothing is claimed.
    if (HasOneTimedOut()) co_return ShowPartTwo();

    co_await ResourceManager::WaitForInitialization();
    m_balancingOneRewards =
        RewardExtensions::Collapse(m_balancingOneRewards, ORM::Managers::Resource(), ORM::GameMode::Default);
    // The last one is the permacoin, which the migration has paid.
    for (const Reward& reward : m_balancingOneRewards | std::views::take(std::ssize(m_balancingOneRewards) - 1)) {
        reward.Claim(ORM::GameMode::Default);
    }
    ShowPartOne();
}

void BalancingManager::ShowPartOne() {
    ModalManager::ShowChoice(m_BalancingOneTitle, m_BalancingOneDescription, m_BalancingOneIcon, m_BalancingOneButton,
                             {this, &BalancingManager::ShowPartTwo}, {}, {});
}

void BalancingManager::ShowPartTwo() {
    ModalManager::ShowChoice(m_BalancingOneTitle, m_BalancingOneDescriptionPartTwo, m_BalancingOneIconPartTwo,
                             m_BalancingOneButton, {this, &BalancingManager::ShowRewards}, {}, {});
}

void BalancingManager::ShowRewards() {
    // The whole list is shown, including the permacoin that the claiming loop leaves out.
    ModalManager::Instance()->ShowRewardModal(m_balancingOneRewards, m_BalancingOneIconReward, true);
}

} // namespace Velmora::Games::Tidelorn::Game
