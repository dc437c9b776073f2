#pragma once

#include <string>

#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/GameMode.h"
#include "Scripts/ORM/ServiceLocator.h"

namespace Velmora::Games::Tidelorn::ORM {

class IGameManager : public ILocatableManager {
public:
    virtual ORM::GameMode GameMode() const = 0;
};

class IModalManager : public ILocatableManager {
public:
    /// An empty icon keeps the dialog's own.
    virtual void DisplayError(const Engine::LocalizedText& text, const Engine::Sprite& icon) = 0;
    virtual void DisplayError(const std::string& text, const Engine::Sprite& icon) = 0;
    virtual void DisplayIcon(const Engine::LocalizedText& text, const Engine::Sprite& icon) = 0;
    virtual void DisplayIcon(const std::string& text, const Engine::Sprite& icon) = 0;
};

/// The player's balances. A removal returns false, and takes nothing, when the balance is too low.
class IResourceManager : public ILocatableManager {
public:
    virtual Numbers::Resource Size() const = 0;
    virtual Numbers::Resource Energy() const = 0;
    virtual Numbers::Resource DefaultEnergy() const = 0;
    virtual Numbers::Resource EventEnergy() const = 0;
    virtual Numbers::Resource Permacoin() const = 0;
    virtual Numbers::Resource Seasoncoin() const = 0;
    virtual Numbers::Resource Currency() const = 0;
    virtual Numbers::Resource GetResource(Numbers::ResourceType type, GameMode gameMode) const = 0;

    virtual void AddResource(Numbers::Resource resource, GameMode gameMode) = 0;
    virtual void AddResource(Numbers::ResourceType type, Numbers::HugeNumber amount, GameMode gameMode) = 0;
    virtual bool RemoveResource(Numbers::Resource resource, GameMode gameMode) = 0;
    virtual bool RemoveResource(Numbers::ResourceType type, Numbers::HugeNumber amount, GameMode gameMode) = 0;
    /// An amount without a type: these throw unless the implementer gives it a meaning.
    virtual void AddResource(Numbers::HugeNumber amount, GameMode gameMode);
    virtual bool RemoveResource(Numbers::HugeNumber amount, GameMode gameMode);

    virtual void AddEnergy(Numbers::Resource energy, GameMode gameMode) = 0;
    virtual void AddEnergy(Numbers::HugeNumber amount, GameMode gameMode) = 0;
    virtual void AddFoodEnergy(Numbers::Resource energy, GameMode gameMode) = 0;
    virtual void AddFoodEnergy(Numbers::HugeNumber amount, GameMode gameMode) = 0;
    virtual bool AddCurrency(int amount) = 0;
    virtual bool RemoveCurrency(int amount) = 0;

    /// The ascend, which pays this much permacoin.
    virtual void Reset(Numbers::HugeNumber reward) = 0;
    virtual Engine::Sprite GetResourceIcon(Numbers::ResourceType type) const = 0;
    virtual Numbers::Resource operator[](Numbers::ResourceType type) const = 0;
};

/// The game's managers as the lower layers see them. Each is null until it is initialised.
struct Managers {
    static IResourceManager* Resource() { return ServiceLocator::GetInitialized<IResourceManager>(); }
    static IModalManager* Modal() { return ServiceLocator::GetInitialized<IModalManager>(); }
    static IGameManager* Game() { return ServiceLocator::GetInitialized<IGameManager>(); }
};

} // namespace Velmora::Games::Tidelorn::ORM
