#pragma once

#include <map>

#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/ORM/IModel.h"
#include "Scripts/ORM/ModifierType.h"
#include "Scripts/ORM/ServiceLocator.h"

namespace Velmora::Games::Tidelorn::ORM {

class IAbbreviationDefinition;

class IDefinitionStore : public ILocatableStore {
public:
    virtual const IAbbreviationDefinition* Abbreviation() const = 0;
};

class IModelStore : public ILocatableStore {
public:
    using Models = std::map<int, IModel*>;

    virtual const Models& ModelCreatures() const = 0;
    virtual const Models& ModelBundles() const = 0;

    /// These throw for an id without a model, and for a model of another type.
    template <class T>
    T* GetCreature(int id) const {
        return &dynamic_cast<T&>(*ModelCreatures().at(id));
    }
    template <class T>
    T* GetBundle(int id) const {
        return &dynamic_cast<T&>(*ModelBundles().at(id));
    }
};

class ISpriteStore : public ILocatableStore {
public:
    using Sprites = std::map<int, Engine::Sprite>;

    virtual const Sprites& CreatureIcons() const = 0;
    /// By upgrade, then by step.
    virtual const std::map<int, Sprites>& UpgradeIcons() const = 0;
    virtual Engine::Sprite GetCreatureIcon(int id) const = 0;
    virtual Engine::Sprite GetUpgradeIcon(int upgradeId, int spriteIndex) const = 0;
};

class ITextStore : public ILocatableStore {
public:
    virtual const std::map<ModifierType, Engine::LocalizedText>& Modifiers() const = 0;
};

/// The game's asset stores as the lower layers see them. Each is null until it is initialised.
struct Store {
    static ITextStore* Text() { return ServiceLocator::GetInitialized<ITextStore>(); }
    static ISpriteStore* Sprite() { return ServiceLocator::GetInitialized<ISpriteStore>(); }
    static IModelStore* Model() { return ServiceLocator::GetInitialized<IModelStore>(); }
    static IDefinitionStore* Definition() { return ServiceLocator::GetInitialized<IDefinitionStore>(); }
};

} // namespace Velmora::Games::Tidelorn::ORM
