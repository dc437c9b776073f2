#pragma once

#include <memory>
#include <typeinfo>

#include "Engine/Async/Task.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::Core {

/// Loads the game's ten content tables, and hands them out by their class, as in `Require<PriceDefinition>()`. The game
/// scene opens only when all ten are there; one that fails to load is shown to the player as an error.
class DefinitionStore final : public SuperBehaviour, public ILoadable, public ORM::IDefinitionStore {
public:
    template <class T>
    using Handle = std::shared_ptr<const T>;

    DefinitionStore();

    static void Describe(Engine::Fields<DefinitionStore>& fields);
    /// Null until a store has been created.
    static DefinitionStore* Instance() { return s_instance.Get(); }

    /// For code that cannot go on without the table: fails if there is none. Once loaded, it does not wait.
    template <class T>
    static Engine::Task<Handle<T>> Require() {
        Handle<T> definition = Instance() ? co_await Instance()->GetDefinitionAsync<T>() : nullptr;
        if (!definition) ThrowMissing(typeid(T));
        co_return definition;
    }

    /// Null if it could not be loaded. A table that is still on its way is read here and now.
    template <class T>
    Handle<T> GetDefinition() {
        return std::static_pointer_cast<const T>(Fetch(KindOf(typeid(T))));
    }

    /// Null if it has not arrived after half a second.
    template <class T>
    Engine::Task<Handle<T>> GetDefinitionAsync() {
        co_return std::static_pointer_cast<const T>(co_await FetchAsync(KindOf(typeid(T))));
    }

    /// A load that has failed is over too.
    template <class T>
    bool IsDefinitionLoaded() const {
        return IsDone(KindOf(typeid(T)));
    }
    bool IsLoaded() const;
    bool IsInitialized() const override { return IsLoaded(); }

    Core::LoadItem LoadItem() const override { return m_loadItem; }
    const ORM::IAbbreviationDefinition* Abbreviation() const override;

    void Release();
    Engine::Task<> Reload();

private:
    /// What differs between the ten classes of table.
    struct Kind;

    /// A scene gives it as the path of the asset.
    struct Reference {
        static Reference FromText(std::string_view path) { return {std::string(path)}; }
        const std::string& ToText() const { return Path; }

        std::string Path;
        bool IsStarted = false;
        bool IsDone = false;
        Handle<void> Asset{};
    };

    static std::span<const Kind> Kinds();
    static const Kind& KindOf(const std::type_info& type);
    static std::vector<std::string> KindNames();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    void OnCreate() override;
    void OnDestroy() override { Release(); }

    void Init();
    Engine::Task<> Load(const Kind& kind);
    bool IsDone(const Kind& kind) const;
    Handle<void> Fetch(const Kind& kind);
    Engine::Task<Handle<void>> FetchAsync(const Kind& kind);
    Engine::Task<> DisplayErrorModal(std::string text);

    static inline Engine::Ref<DefinitionStore> s_instance;

    Core::LoadItem m_loadItem;
    Reference m_AbbreviationDefinitionReference;
    Reference m_EnvironmentDefinitionReference;
    Reference m_PriceDefinitionReference;
    Reference m_VIPDefinitionReference;
    Reference m_LootboxDefinitionReference;
    Reference m_BundleDefinitionReference;
    Reference m_UpgradeDefinitionReference;
    Reference m_EventDefinitionReference;
    Reference m_AchievementDefinitionReference;
    Reference m_CreatureDefinitionReference;
};

} // namespace Velmora::Games::Tidelorn::Core
