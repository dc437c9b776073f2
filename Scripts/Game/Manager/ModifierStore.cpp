/*
 * Recounts the combined bonuses from the game state and the definition tables. Both sets start
 * from the same shared bonuses; the default set adds DNA and upgrades, the event set a fixed
 * clickable rate. Each is built aside, completed by Finish and only then moved into place, so
 * readers see the previous set until the new one is ready. A change of the relevant state sections
 * or of the Seasoncoin starts a recount, and OnModifiersUpdated follows once both sets are
 * replaced.
 */
#include "Scripts/Game/Manager/ModifierStore.h"

#include "Scripts/Core/Definitions/BundleDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Definitions/UpgradeDefinition.h"
#include "Scripts/Core/Definitions/VIPDefinition.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Helpers/SeasoncoinHelper.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

ENGINE_BEHAVIOUR(ModifierStore);

// Looks up without inserting, so reading a type that nobody granted leaves the map as it is.
Modifier ModifierStore::Set::operator[](Type type) const {
    const auto found = m_modifiers.find(type);
    return found == m_modifiers.end() ? Modifier(type) : found->second;
}

void ModifierStore::Set::Add(const Modifier& modifier) {
    // The right side is evaluated first, so a new type starts from the typed zero of the lookup
    // and not from a freshly inserted entry.
    m_modifiers[modifier.Type()] = (*this)[modifier.Type()] + modifier;
}

// Call it once, after the last Add: a second call would fold the base multiplier in again.
void ModifierStore::Set::Finish() {
    for (const Type type :
         {Type::ResetMultiplier, Type::BaseMultiplier, Type::EnergyFeedMultiplier, Type::EnergyAFKMultiplier}) {
        if ((*this)[type].FloatValue() == 0) m_modifiers[type] = Modifier(type, 1.0f);
    }

    for (const Type type : {Type::EnergyFeedMultiplier, Type::EnergyAFKMultiplier}) {
        // Has to follow the loop above, so that an untouched base already counts as 1.
        m_modifiers[type] = (*this)[type].ForceAdd((*this)[Type::BaseMultiplier]);
    }
}

void ModifierStore::OnEnable() {
    GameStateEvents::OnUpdatedGameState.Subscribe({this, &ModifierStore::OnGameStateUpdated});
    ResourceManager::OnSeasoncoinChange.Subscribe({this, &ModifierStore::OnSeasoncoinChange});
}

void ModifierStore::OnDisable() {
    GameStateEvents::OnUpdatedGameState.Unsubscribe({this, &ModifierStore::OnGameStateUpdated});
    ResourceManager::OnSeasoncoinChange.Unsubscribe({this, &ModifierStore::OnSeasoncoinChange});
}

Engine::Task<> ModifierStore::Initialize() {
    co_await UpdateModifiers();
    // Set only after the first full count, so whoever waits for the store does not read empty
    // sets.
    s_isInitialized = true;
}

void ModifierStore::OnGameStateUpdated(const GameStateOption& sections) {
    // Resources are not listed, as DNA reports its changes through OnSeasoncoinChange.
    constexpr std::array SOURCES{GameStateOption::Boosts, GameStateOption::Upgrade, GameStateOption::Bundle,
                                 GameStateOption::VIP};
    if (std::ranges::any_of(SOURCES, [&](GameStateOption source) { return HasFlag(sections, source); })) {
        UpdateModifiers();
    }
}

Engine::Task<> ModifierStore::UpdateModifiers() {
    co_await UpdateBaseModifiers();
    co_await UpdateEventModifiers();
    OnModifiersUpdated.Invoke();
}

Engine::Task<> ModifierStore::UpdateBaseModifiers() {
    const auto upgrades = co_await DefinitionStore::Require<UpgradeDefinition>();
    Set set = co_await GatherSharedModifiers();

    set.Add(SeasoncoinHelper::GetModifier(GameState::Resources().Seasoncoin()));
    for (const auto& upgrade : GameState::Upgrades()) {
        // An upgrade without a definition is skipped and grants nothing.
        if (const UpgradeData* data = upgrades->Find(upgrade->Id())) {
            set.Add(data->GetModifier(ClampLevel(data->UpgradeTable(), upgrade->Level())));
        }
    }

    set.Finish();
    m_default = std::move(set);
}

Engine::Task<> ModifierStore::UpdateEventModifiers() {
    constexpr float EVENT_CLICKABLE_RATE = 5;

    Set set = co_await GatherSharedModifiers();
    set.Add({Type::RandomClickableRate, EVENT_CLICKABLE_RATE});
    set.Finish();
    m_event = std::move(set);
}

Engine::Task<ModifierStore::Set> ModifierStore::GatherSharedModifiers() {
    // Both tables are awaited before the state is read, so boosts, bundles and VIP level are
    // gathered without a pause in between.
    const auto bundles = co_await DefinitionStore::Require<BundleDefinition>();
    const auto vip = co_await DefinitionStore::Require<VIPDefinition>();

    Set set;
    for (const auto& multiplier : GameState::Boosts().BaseMultipliers()) set.Add(multiplier->Modifier());
    set.Add(GameState::Boosts().BoostModifier());

    for (const auto& bundle : GameState::Bundles()) {
        const BundleData* data = bundles->Find(bundle->Id());
        if (!data || !bundle->IsBaught()) continue;
        for (const Modifier& modifier : data->GetModifiers(bundle->BuyTime())) set.Add(modifier);
    }

    // Levels count from 1 and rows from 0: level 3 reads row 2, and level 0 grants nothing.
    if (const int level = GameState::VIP().Level(); level >= 1) {
        for (const Modifier& modifier : ClampedRow(vip->Levels(), level - 1).Modifiers()) set.Add(modifier);
    }
    co_return set;
}

} // namespace Velmora::Games::Tidelorn::Game
