/*
 * Reads the player's balances straight from the saved state and changes them through SetBalance
 * and SetCurrency. Both store the new amount, remember it, and announce it only if it differs from
 * the one remembered before. AnnounceOutsideChanges compares against the same remembered amounts,
 * so Initialize has to fill them before the manager counts as ready. Size is no stored balance:
 * UpdateSize derives it from the active creature's level.
 */
#include "Scripts/Game/Manager/ResourceManager.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using Engine::NameOf;
using Numbers::HugeNumber;
using Numbers::Resource;
using Numbers::ResourceType;

ENGINE_BEHAVIOUR(ResourceManager);

namespace {

// Until the state is initialized, reads get an empty set of resources, so the getters work at any
// time. The empty set is static because a reference to it is returned. Only reads go through here;
// writes go to GameState directly.
const Resources& Saved() {
    static const Resources nothing;
    return GameState::IsInitialized() ? GameState::Resources() : nothing;
}

// Being noreturn, it lets GetResource end its switch with this call and no return value.
[[noreturn]] void ThrowNotImplemented(ResourceType type) {
    throw Engine::NotImplementedError(fmt::format("[ResourceManager] ResourceType {} not implemented", NameOf(type)));
}

} // namespace

void ResourceManager::Describe(Engine::Fields<ResourceManager>& fields) {
    fields.Add("m_SizeIcon", &ResourceManager::m_SizeIcon);
    fields.Add("m_EnergyIcon", &ResourceManager::m_EnergyIcon);
    fields.Add("m_PermacoinIcon", &ResourceManager::m_PermacoinIcon);
    fields.Add("m_SeasoncoinIcon", &ResourceManager::m_SeasoncoinIcon);
    fields.Add("m_CurrencyIcon", &ResourceManager::m_CurrencyIcon);
}

void ResourceManager::AfterAwake() { ORM::ServiceLocator::Register<IResourceManager>(this); }

void ResourceManager::OnAfterDestroy() {
    Manager::OnAfterDestroy();
    ORM::ServiceLocator::Unregister<IResourceManager>(this);
}

void ResourceManager::OnEnable() {
    GameStateEvents::OnUpdatedCreature.Subscribe({this, &ResourceManager::OnCreaturesUpdated});
    GameStateEvents::OnUpdatedResources.Subscribe({this, &ResourceManager::AnnounceOutsideChanges});
}

// These two are not held in a Subscriptions collection, so whatever OnEnable adds needs its
// counterpart here.
void ResourceManager::OnDisable() {
    GameStateEvents::OnUpdatedCreature.Unsubscribe({this, &ResourceManager::OnCreaturesUpdated});
    GameStateEvents::OnUpdatedResources.Unsubscribe({this, &ResourceManager::AnnounceOutsideChanges});
}

Engine::Task<> ResourceManager::Initialize() {
    // Worked out first and without an announcement, so that the listeners of OnInit find the size
    // in place.
    co_await UpdateSize(true);
    m_previousDefaultEnergy = DefaultEnergy();
    m_previousEventEnergy = EventEnergy();
    m_previousPermacoin = Permacoin();
    m_previousSeasoncoin = Seasoncoin();
    m_previousCurrency = Saved().Currency();

    // Set before the signal goes out, so a listener already finds the manager initialized.
    s_isInitialized = true;
    InvokeOnceForAll(OnInit);
}

Resource ResourceManager::Energy() const { return GetResource(ResourceType::Energy, GameManager::CurrentMode()); }

Resource ResourceManager::DefaultEnergy() const { return Saved().Energy(); }

Resource ResourceManager::EventEnergy() const { return Saved().EventEnergy(); }

Resource ResourceManager::Permacoin() const { return {ResourceType::Permacoin, Saved().Permacoin()}; }

Resource ResourceManager::Seasoncoin() const { return {ResourceType::Seasoncoin, Saved().Seasoncoin()}; }

Resource ResourceManager::Currency() const { return {ResourceType::Currency, Saved().Currency()}; }

// The mode matters for energy alone; the other types have one balance across all modes.
Resource ResourceManager::GetResource(ResourceType type, GameMode mode) const {
    switch (type) {
        case ResourceType::Energy: return mode == GameMode::Event ? EventEnergy() : DefaultEnergy();
        case ResourceType::Size: return m_size;
        case ResourceType::Permacoin: return Permacoin();
        case ResourceType::Currency: return Currency();
        case ResourceType::Seasoncoin: return Seasoncoin();
        default: ThrowNotImplemented(type);
    }
}

// The four named types ignore the mode, so Default is only a filler there. Everything else answers
// with the current mode's energy, even a type for which GetResource would throw.
Resource ResourceManager::operator[](ResourceType type) const {
    switch (type) {
        case ResourceType::Size:
        case ResourceType::Permacoin:
        case ResourceType::Currency:
        case ResourceType::Seasoncoin: return GetResource(type, GameMode::Default);
        default: return Energy();
    }
}

Engine::Sprite ResourceManager::GetResourceIcon(ResourceType type) const {
    switch (type) {
        case ResourceType::Size: return m_SizeIcon;
        case ResourceType::Permacoin: return m_PermacoinIcon;
        case ResourceType::Currency: return m_CurrencyIcon;
        case ResourceType::Seasoncoin: return m_SeasoncoinIcon;
        default: return m_EnergyIcon;
    }
}

void ResourceManager::AddResource(ResourceType type, HugeNumber amount, GameMode mode) {
    if (amount.IsNegative()) {
        throw Engine::ArgumentError(fmt::format("[ResourceManager] Cannot add resource {} with negative amount {}",
                                                NameOf(type), amount.ToString()));
    }

    // GetBalance throws for a type that cannot be added here, such as size or currency, before
    // anything is written or counted.
    SetBalance(type, mode, GetBalance(type, mode) + amount);

    Stats& stats = GameState::Stats();
    if (type == ResourceType::Seasoncoin) {
        stats.SetTotalSeasoncoin(stats.TotalSeasoncoin() + amount);
    } else if (type == ResourceType::Permacoin) {
        stats.SetTotalPermacoin(stats.TotalPermacoin() + amount);
    } else if (mode != GameMode::Event) {
        // Only energy gets this far, as GetBalance has refused the remaining types. What is earned
        // in an event stays out of the lifetime total.
        stats.SetTotalEnergy(stats.TotalEnergy() + amount);
    }
}

bool ResourceManager::RemoveResource(ResourceType type, HugeNumber amount, GameMode mode) {
    if (amount.IsNegative()) {
        throw Engine::ArgumentError(fmt::format("[ResourceManager] Cannot remove resource {} with negative amount {}",
                                                NameOf(type), amount.ToString()));
    }
    // A shortfall leaves everything untouched. An exact match passes: 10 taken from 10 leaves 0.
    if (GetBalance(type, mode) < amount) return false;

    SetBalance(type, mode, GetBalance(type, mode) - amount);
    if (!GetBalance(type, mode).IsNegative()) return true;

    // The shortfall check has passed, so a balance below zero is not an ordinary lack of funds. It
    // is put back to zero before the throw, so that no negative amount stays in the state.
    SetBalance(type, mode, {});
    // Only energy has two balances to tell apart. The message ends in "EventEnergy" or
    // "DefaultEnergy" for it, and in the bare type name for the others.
    const std::string_view which = type != ResourceType::Energy ? "" : mode == GameMode::Event ? "Event" : "Default";
    throw Engine::InvalidOperationError(fmt::format("[ResourceManager] Negative {0} detected - removed {1} from {2}{0}",
                                                    NameOf(type), amount.ToString(), which));
}

void ResourceManager::AddFoodEnergy(HugeNumber amount, GameMode mode) {
    // The multiplier is applied before the amount is added, so the lifetime total counts the
    // multiplied energy too.
    AddResource(ResourceType::Energy, amount, ModifierStore::Instance()->GetEnergyFeedMultiplier(mode), mode);
}

HugeNumber ResourceManager::GetBalance(ResourceType type, GameMode mode) const {
    // Size is derived and cannot be paid, and currency is an int with its own AddCurrency and
    // RemoveCurrency.
    if (type == ResourceType::Size || type == ResourceType::Currency) ThrowNotImplemented(type);
    return GetResource(type, mode);
}

void ResourceManager::SetBalance(ResourceType type, GameMode mode, HugeNumber amount) {
    const auto write = [&](void (Resources::*set)(HugeNumber), HugeNumber& previous) {
        (GameState::Resources().*set)(amount);
        // With 100 remembered, writing 150 swaps it in, gets 100 back and announces the change;
        // writing 150 again stays silent. The new amount is remembered before the event, so a
        // listener that leads back here is compared with the current value.
        if (std::exchange(previous, amount) != amount) TriggerChangeEvent(type, mode);
    };

    if (type == ResourceType::Seasoncoin) {
        write(&Resources::SetSeasoncoin, m_previousSeasoncoin);
    } else if (type == ResourceType::Permacoin) {
        write(&Resources::SetPermacoinSilent, m_previousPermacoin);
    } else if (mode == GameMode::Event) {
        write(&Resources::SetEventEnergySilent, m_previousEventEnergy);
    } else {
        write(&Resources::SetEnergySilent, m_previousDefaultEnergy);
    }
}

bool ResourceManager::AddCurrency(int amount) {
    // Checked outside the try, so a negative amount reaches the caller as an exception, while a
    // failure during the write is logged and becomes false.
    if (amount < 0) {
        throw Engine::ArgumentError(
            fmt::format("[ResourceManager] Cannot add currency with negative amount {}", amount));
    }

    try {
        // Saturates, so a balance near the limit of int stops there instead of wrapping round to a
        // negative one.
        SetCurrency(Engine::SaturatingAdd(Saved().Currency(), amount));
        GameState::Stats().SetTotalCurrency(Engine::SaturatingAdd(GameState::Stats().TotalCurrency(), amount));
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("[ResourceManager] {}", error.what());
        return false;
    }
}

bool ResourceManager::RemoveCurrency(int amount) {
    if (amount < 0) {
        throw Engine::ArgumentError(
            fmt::format("[ResourceManager] Cannot remove currency with negative amount {}", amount));
    }
    if (Saved().Currency() < amount) return false;

    try {
        // The balance is at least the amount, and the amount at least zero, so the result lies
        // between 0 and the old balance.
        SetCurrency(Saved().Currency() - amount);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("[ResourceManager] {}", error.what());
        return false;
    }
}

void ResourceManager::SetCurrency(int amount) {
    GameState::Resources().SetCurrency(amount);
    if (std::exchange(m_previousCurrency, amount) != amount) {
        TriggerChangeEvent(ResourceType::Currency, GameManager::CurrentMode());
    }
}

// A negative reward throws before any energy is taken. AddResource also books the reward in the
// lifetime total.
void ResourceManager::Reset(HugeNumber reward) {
    AddResource(ResourceType::Permacoin, reward, GameMode::Default);
    SetBalance(ResourceType::Energy, GameMode::Default, {});
    // The wiped creatures have been saved, and a crash must not keep that and lose the reward.
    GameState::Resources().Save(true);
    // Not awaited: Reset returns while the drain still has its waits ahead.
    DrainEnergy();
}

/// Takes what the creatures of the old life still earn before every agent has heard of the reset.
Engine::Task<> ResourceManager::DrainEnergy() {
    // Each wait comes before its write, so event energy is emptied after 0.5 seconds, default
    // energy after 1 and event energy again after 1.5.
    for (const GameMode mode : {GameMode::Event, GameMode::Default, GameMode::Event}) {
        co_await Engine::Seconds(0.5f);
        SetBalance(ResourceType::Energy, mode, {});
    }
}

Engine::Task<> ResourceManager::UpdateSize(bool ignoreEvents) {
    const auto definition = co_await DefinitionStore::Require<CreatureDefinition>();
    // Read after the wait, because the active creature may have changed while the definitions were
    // loading. With none active, the last known size stays.
    const auto creature = GameStateCreatures::ActiveCreature();
    if (!creature) co_return;

    const HugeNumber size =
        ClampedRow(definition->GetCreatureById(creature->Id()).SizeTable(), creature->SizeLevel()).Size();
    // Creature updates that leave the size as it was end here and announce nothing.
    if (size == m_size.Amount()) co_return;

    m_size.SetAmount(size);
    if (!ignoreEvents) TriggerChangeEvent(ResourceType::Size, GameManager::CurrentMode());
}

void ResourceManager::TriggerChangeEvent(ResourceType type, GameMode mode) {
    switch (type) {
        case ResourceType::Energy:
            // Leads with the energy of the given mode and carries both balances, so a listener
            // need not ask which one changed.
            OnEnergyChange.Invoke(this, {GetResource(type, mode), DefaultEnergy(), EventEnergy()});
            break;
        case ResourceType::Size: OnSizeChange.Invoke(this, Size()); break;
        case ResourceType::Permacoin: OnPermacoinChange.Invoke(this, Permacoin()); break;
        case ResourceType::Currency: OnCurrencyChange.Invoke(this, Currency()); break;
        case ResourceType::Seasoncoin: OnSeasoncoinChange.Invoke(this, Seasoncoin()); break;
        // Leaves before the general signal, since GetResource would throw for such a type.
        default: return;
    }
    OnResourceChange.Invoke(this, GetResource(type, mode));
}

// Stays silent about a balance that still stands as this manager last wrote it.
void ResourceManager::AnnounceOutsideChanges() {
    const GameMode mode = GameManager::CurrentMode();
    if (DefaultEnergy() != m_previousDefaultEnergy) TriggerChangeEvent(ResourceType::Energy, mode);
    if (EventEnergy() != m_previousEventEnergy) TriggerChangeEvent(ResourceType::Energy, mode);
    if (Permacoin() != m_previousPermacoin) TriggerChangeEvent(ResourceType::Permacoin, mode);
    if (Seasoncoin() != m_previousSeasoncoin) TriggerChangeEvent(ResourceType::Seasoncoin, mode);
    if (Saved().Currency() != m_previousCurrency) TriggerChangeEvent(ResourceType::Currency, mode);
}

} // namespace Velmora::Games::Tidelorn::Game
