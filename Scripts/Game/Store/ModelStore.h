/*
 * Keeps the models twice, once by their concrete class and once by the general type that
 * ORM::IModelStore deals in. The rows are what the scene supplies; Init derives the maps from
 * them, and the getters only read those maps. References to the prototypes themselves are handed
 * out, so a change made through one shows up for everyone who uses that model.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Game/Store/StoreItem.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::Game {

class BundleModel;
class CreatureModel;

/// The models of creatures and bundles, by id. They are prototypes outside the scene: to show one, instantiate
/// `Engine::Template::Of(model.GetObject())`. Each getter throws for an id that is not listed.
class ModelStore final : public SuperBehaviour, public ORM::IModelStore, public Core::ILoadable {
public:
    static void Describe(Engine::Fields<ModelStore>& fields);

    bool IsInitialized() const override { return m_isInitialized; }
    Core::LoadItem LoadItem() const override { return m_loadItem; }

    const std::map<int, CreatureModel*>& Creatures() const { return m_creatureList; }
    /// As the reward dialog opens them.
    const std::map<int, BundleModel*>& Bundles() const { return m_bundleList; }
    /// As they are shown without being opened.
    const std::map<int, BundleModel*>& DisplayBundles() const { return m_displayBundleList; }
    const Models& ModelCreatures() const override { return m_modelCreatures; }
    const Models& ModelBundles() const override { return m_modelBundles; }
    const Models& ModelDisplayBundles() const { return m_modelDisplayBundles; }

    using IModelStore::GetBundle;
    using IModelStore::GetCreature;
    CreatureModel& operator[](int id) const { return GetCreature(id); }
    CreatureModel& GetCreature(int id) const { return *m_creatureList.at(id); }
    BundleModel& GetBundle(int id) const { return *m_bundleList.at(id); }
    BundleModel& GetDisplayBundle(int id) const { return *m_displayBundleList.at(id); }
    template <class T>
    T* GetDisplayBundle(int id) const {
        // The cast is made to a reference, so a model of another class throws std::bad_cast and
        // the result is never null.
        return &dynamic_cast<T&>(*m_modelDisplayBundles.at(id));
    }

private:
    using Rows = std::vector<StoreItem<int, Engine::Template>>;

    void OnCreate() override;
    void OnDestroy() override;
    void Init();

    bool m_isInitialized = false;
    // Plain pointers into the prototypes of the rows' templates; nothing here deletes them.
    std::map<int, CreatureModel*> m_creatureList;
    std::map<int, BundleModel*> m_bundleList;
    std::map<int, BundleModel*> m_displayBundleList;
    Models m_modelCreatures;
    Models m_modelBundles;
    Models m_modelDisplayBundles;
    // The step names must match those that OnCreate completes; "Bundles" stands for both bundle
    // lists.
    Core::LoadItem m_loadItem{"ModelStore", std::vector<std::string>{"Creatures", "Bundles"}};

    // These differ from the maps above only in the capital letter: they are the raw rows, from
    // which the maps are built.
    Rows m_CreatureList;
    Rows m_BundleList;
    Rows m_DisplayBundleList;
};

} // namespace Velmora::Games::Tidelorn::Game
