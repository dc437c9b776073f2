#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Core/Structs/Modifier.h"
#include "Scripts/Game/Args/ResourceEnergyChangeEventArgs.h"
#include "Scripts/Game/Manager/Manager.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Managers.h"

namespace Velmora::Games::Tidelorn::Game {

/// The one gate through which the player's balances change. It keeps the lifetime totals, announces every change, and
/// works out the player's size. A negative amount is a fault and throws; a shortfall is an ordinary `false`.
///
/// Energy changes every frame, so it and permacoin are written without a save, and travel with the next one.
class ResourceManager final : public Manager<ResourceManager>, public ORM::IResourceManager {
public:
    using Resource = Numbers::Resource;
    using ResourceType = Numbers::ResourceType;
    using HugeNumber = Numbers::HugeNumber;
    using GameMode = ORM::GameMode;

    /// Follows each of the five below.
    static inline Signal<Resource> OnResourceChange;
    static inline Signal<Resource> OnSizeChange;
    static inline Signal<Resource> OnCurrencyChange;
    static inline Signal<ResourceEnergyChangeEventArgs> OnEnergyChange;
    static inline Signal<Resource> OnPermacoinChange;
    static inline Signal<Resource> OnSeasoncoinChange;
    /// Fires once; whoever subscribes after that is called at once.
    static inline Signal<> OnInit;

    static void Describe(Engine::Fields<ResourceManager>& fields);

    bool IsInitialized() const override { return IsInitializedStatic(); }

    /// That of the main game's creature, in every mode.
    Resource Size() const override { return m_size; }
    /// That of the current mode.
    Resource Energy() const override;
    Resource DefaultEnergy() const override;
    Resource EventEnergy() const override;
    Resource Permacoin() const override;
    Resource Seasoncoin() const override;
    Resource Currency() const override;
    Resource GetResource(ResourceType type, GameMode mode) const override;
    Resource operator[](ResourceType type) const override;
    Engine::Sprite GetResourceIcon(ResourceType type) const override;

    using IResourceManager::AddResource;
    using IResourceManager::RemoveResource;

    /// For energy, permacoin and seasoncoin.
    void AddResource(ResourceType type, HugeNumber amount, GameMode mode) override;
    bool RemoveResource(ResourceType type, HugeNumber amount, GameMode mode) override;
    void AddResource(Resource resource, GameMode mode) override { AddResource(resource.Type(), resource, mode); }
    bool RemoveResource(Resource resource, GameMode mode) override {
        return RemoveResource(resource.Type(), resource, mode);
    }

    void AddEnergy(HugeNumber amount, GameMode mode) override { AddResource(ResourceType::Energy, amount, mode); }
    void AddEnergy(Resource energy, GameMode mode) override { AddEnergy(energy.Amount(), mode); }
    bool RemoveEnergy(HugeNumber amount, GameMode mode) { return RemoveResource(ResourceType::Energy, amount, mode); }
    /// Applies the mode's feed multiplier.
    void AddFoodEnergy(HugeNumber amount, GameMode mode) override;
    void AddFoodEnergy(Resource energy, GameMode mode) override { AddFoodEnergy(energy.Amount(), mode); }

    /// The same, with a modifier applied to the amount first.
    void AddResource(ResourceType type, HugeNumber amount, const Core::Modifier& modifier, GameMode mode) {
        AddResource(type, modifier.ModifyValue(amount), mode);
    }
    void AddResource(Resource resource, const Core::Modifier& modifier, GameMode mode) {
        AddResource(resource.Type(), resource, modifier, mode);
    }
    bool RemoveResource(ResourceType type, HugeNumber amount, const Core::Modifier& modifier, GameMode mode) {
        return RemoveResource(type, modifier.ModifyValue(amount), mode);
    }
    bool RemoveResource(Resource resource, const Core::Modifier& modifier, GameMode mode) {
        return RemoveResource(resource.Type(), resource, modifier, mode);
    }
    bool RemoveEnergy(HugeNumber amount, const Core::Modifier& modifier, GameMode mode) {
        return RemoveEnergy(modifier.ModifyValue(amount), mode);
    }
    /// An amount without a type must not pass for energy.
    void AddResource(HugeNumber amount, const Core::Modifier& modifier, GameMode mode) = delete;
    bool RemoveResource(HugeNumber amount, const Core::Modifier& modifier, GameMode mode) = delete;

    bool AddCurrency(int amount) override;
    bool RemoveCurrency(int amount) override;

    /// The ascend: pays the permacoin and takes all energy.
    void Reset(HugeNumber reward) override;

    Engine::Task<> UpdateSize(bool ignoreEvents);
    void TriggerChangeEvent(ResourceType type, GameMode mode);

private:
    void AfterAwake() override;
    void OnAfterDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Initialize(); }

    Engine::Task<> Initialize();
    Engine::Task<> DrainEnergy();
    void OnCreaturesUpdated() { UpdateSize(false); }
    void AnnounceOutsideChanges();

    HugeNumber GetBalance(ResourceType type, GameMode mode) const;
    void SetBalance(ResourceType type, GameMode mode, HugeNumber amount);
    void SetCurrency(int amount);

    /// The balances as the manager last wrote them.
    HugeNumber m_previousDefaultEnergy;
    HugeNumber m_previousEventEnergy;
    HugeNumber m_previousPermacoin;
    HugeNumber m_previousSeasoncoin;
    int m_previousCurrency = 0;
    Resource m_size = Resource::Food();

    Engine::Sprite m_SizeIcon;
    Engine::Sprite m_EnergyIcon;
    Engine::Sprite m_PermacoinIcon;
    Engine::Sprite m_SeasoncoinIcon;
    Engine::Sprite m_CurrencyIcon;
};

} // namespace Velmora::Games::Tidelorn::Game
