/*
 * Builds the lookup maps of creature and bundle models from the template rows. Init runs after the
 * fields have been read and again in OnCreate, where the flag turns a second call into a no-op.
 * Only then are the load steps completed and the store registered, so whoever finds it through the
 * service locator gets filled maps.
 */
#include "Scripts/Game/Store/ModelStore.h"

#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/Models/BundleModel.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

/// Leaves out the rows whose template holds no such model.
template <class Model>
void Collect(const std::vector<StoreItem<int, Engine::Template>>& rows, std::map<int, Model*>& concrete,
             ORM::IModelStore::Models& general) {
    for (const auto& row : rows) {
        if (Model* model = row.Data() ? row.Data().Prototype().Get<Model>() : nullptr) {
            // emplace keeps the first model of a repeated id.
            concrete.emplace(row.Key(), model);
        }
    }
    // The same pointers go into the map of the general type, so both maps hold the same ids.
    general.insert(concrete.begin(), concrete.end());
}

} // namespace

ENGINE_BEHAVIOUR(ModelStore);

void ModelStore::Describe(Engine::Fields<ModelStore>& fields) {
    fields.Add("m_CreatureList", &ModelStore::m_CreatureList);
    fields.Add("m_BundleList", &ModelStore::m_BundleList);
    fields.Add("m_DisplayBundleList", &ModelStore::m_DisplayBundleList);
    fields.AfterRead(&ModelStore::Init);
}

void ModelStore::Init() {
    if (m_isInitialized) return;
    Collect(m_CreatureList, m_creatureList, m_modelCreatures);
    Collect(m_BundleList, m_bundleList, m_modelBundles);
    Collect(m_DisplayBundleList, m_displayBundleList, m_modelDisplayBundles);
    m_isInitialized = true;
}

void ModelStore::OnCreate() {
    Init();
    m_loadItem.Complete("Creatures");
    m_loadItem.Complete("Bundles");
    ORM::ServiceLocator::Register<IModelStore>(this);
}

void ModelStore::OnDestroy() { ORM::ServiceLocator::Unregister<IModelStore>(this); }

} // namespace Velmora::Games::Tidelorn::Game
