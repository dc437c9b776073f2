/*
 * Loads the content tables side by side and hands them out as shared, read-only handles. A static
 * list of Kind rows describes each class of table, so that one set of untyped methods serves them
 * all, and the templates of the header cast the result back. The state of each load lives in its
 * Reference: Init starts the loads, Load fills in the outcome, and Fetch and FetchAsync can start
 * one themselves. Release must come before a new Init, because a load that has been started is not
 * started again.
 */
#include "Scripts/Core/Definitions/DefinitionStore.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/Definitions/AbbreviationDefinition.h"
#include "Scripts/Core/Definitions/AchievementDefinition.h"
#include "Scripts/Core/Definitions/BundleDefinition.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/EnvironmentDefinition.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Core/Definitions/LootboxDefinition.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Core/Definitions/UpgradeDefinition.h"
#include "Scripts/Core/Definitions/VIPDefinition.h"
#include "Scripts/ORM/Managers.h"

namespace Velmora::Games::Tidelorn::Core {

ENGINE_BEHAVIOUR(DefinitionStore);

// One row per class of table. The class is known only inside For, which stores it as a type_info
// and two function pointers; everything else works on Handle<void>.
struct DefinitionStore::Kind {
    template <class T>
    static Kind For(std::string_view field, Reference DefinitionStore::* member) {
        return {&typeid(T), Engine::SimpleTypeName(typeid(T)), field, member, &ReadAs<T>, &ReadAsyncAs<T>};
    }

    // The shared_ptr is made as one to T before it becomes a Handle<void>, so it still destroys
    // the table as a T.
    template <class T>
    static Handle<void> ReadAs(std::string path) {
        return std::make_shared<T>(Engine::Assets::Load<T>(path));
    }

    // The path is taken by value, so that the coroutine has its own string across the wait.
    template <class T>
    static Engine::Task<Handle<void>> ReadAsyncAs(std::string path) {
        co_return co_await Engine::Assets::LoadAsync<std::shared_ptr<T>>(std::move(path));
    }

    const std::type_info* Type;
    std::string Name;
    std::string_view Field;
    // A pointer to member, not to a Reference: the rows are static and shared, and each store
    // applies them to itself with this->*.
    Reference DefinitionStore::* Member;
    Handle<void> (*Read)(std::string path);
    Engine::Task<Handle<void>> (*ReadAsync)(std::string path);
};

// KIND(PriceDefinition) yields the field name "m_PriceDefinitionReference" and the member of that
// name, so a new table's member must follow the same pattern. The array is static, which keeps the
// span and the Kind references held by waiting coroutines valid.
std::span<const DefinitionStore::Kind> DefinitionStore::Kinds() {
#define KIND(Class) Kind::For<Class>("m_" #Class "Reference", &DefinitionStore::m_##Class##Reference)
    static const Kind kinds[] = {KIND(AbbreviationDefinition), KIND(EnvironmentDefinition), KIND(PriceDefinition),
                                 KIND(VIPDefinition),          KIND(LootboxDefinition),     KIND(BundleDefinition),
                                 KIND(UpgradeDefinition),      KIND(EventDefinition),       KIND(AchievementDefinition),
                                 KIND(CreatureDefinition)};
#undef KIND
    return kinds;
}

DefinitionStore::DefinitionStore() : m_loadItem("DefinitionStore", KindNames()) {}

// Load later reports completion under these same names.
std::vector<std::string> DefinitionStore::KindNames() {
    const auto names = Kinds() | std::views::transform(&Kind::Name);
    return {names.begin(), names.end()};
}

void DefinitionStore::Describe(Engine::Fields<DefinitionStore>& fields) {
    for (const Kind& kind : Kinds()) fields.Add(kind.Field, kind.Member);
}

// The first store stays the instance; a further one destroys its own object before it has loaded
// anything.
void DefinitionStore::OnCreate() {
    if (Instance()) return GetObject().Destroy();
    s_instance = this;
    Init();
}

void DefinitionStore::Init() {
    for (const Kind& kind : Kinds()) Load(kind);
}

// A second call returns at once, even while the first is still waiting. Its end therefore does not
// mean that the table is there; callers must look at the Reference.
Engine::Task<> DefinitionStore::Load(const Kind& kind) {
    Reference& reference = this->*kind.Member;
    if (std::exchange(reference.IsStarted, true)) co_return;

    std::string fault;
    try {
        Handle<void> asset = co_await kind.ReadAsync(reference.Path);
        // Fetch may have read the table during the wait. Its copy is then kept, so that everyone
        // shares one table.
        if (!reference.Asset) reference.Asset = std::move(asset);
    } catch (const std::exception& error) {
        fault = error.what();
        Engine::Log::Error("DefinitionStore: {}", fault);
    }
    // Set after a failure too: Fetch then returns null instead of reading again, and IsLoaded()
    // counts the table as over, while its part of m_loadItem stays incomplete.
    reference.IsDone = true;

    if (reference.Asset) {
        m_loadItem.Complete(kind.Name);
    } else {
        // The second line names the file, and where in it the fault is.
        DisplayErrorModal("Faild to load Definition Data (" + kind.Name + ") - result is null" +
                          (fault.empty() ? "" : "\n" + fault));
    }
}

// Tables may fail before there is a modal manager, so the message waits, looking again every half
// second. The text is held by value for that time.
Engine::Task<> DefinitionStore::DisplayErrorModal(std::string text) {
    while (!ORM::Managers::Modal()) co_await Engine::Seconds(0.5);
    ORM::Managers::Modal()->DisplayError(text, {});
}

// A class that is not in Kinds() compiles as a template argument but throws here.
const DefinitionStore::Kind& DefinitionStore::KindOf(const std::type_info& type) {
    for (const Kind& kind : Kinds()) {
        if (*kind.Type == type) return kind;
    }
    ThrowMissing(type);
}

DefinitionStore::Handle<void> DefinitionStore::Fetch(const Kind& kind) {
    Reference& reference = this->*kind.Member;
    // Finished loads end here, the failed ones with null.
    if (reference.Asset || reference.IsDone) return reference.Asset;

    // Waiting would be in vain: the load under way is finished by this very thread, in a later frame. So the table
    // is read here, and what a slow read holds up is told; the table is still given, which is better than none.
    constexpr double PATIENCE_SECONDS = 0.25;
    const double start = Engine::Clock::RealTime();
    // Started before the direct read, so that a fault, which is swallowed below, still reaches the
    // log and the player through Load.
    Load(kind);
    try {
        reference.Asset = kind.Read(reference.Path);
    } catch (const std::exception&) {
        // The load under way is about to report the same fault, and the table is none until then.
        reference.Asset = nullptr;
    }
    if (Engine::Clock::RealTime() - start > PATIENCE_SECONDS) {
        Engine::Log::Warning("DefinitionStore: {} is taking too long to load!", reference.Path);
    }
    return reference.Asset;
}

// Asked at second 10.0, it waits until the table arrives or the clock passes 10.5. Giving up does
// not stop the load, so a later call can still get the table.
Engine::Task<DefinitionStore::Handle<void>> DefinitionStore::FetchAsync(const Kind& kind) {
    Reference& reference = this->*kind.Member;
    constexpr double PATIENCE_SECONDS = 0.5;
    if (reference.Asset) co_return reference.Asset;

    Load(kind);
    const double deadline = Engine::Clock::RealTime() + PATIENCE_SECONDS;
    co_await Engine::Until([&] { return reference.Asset || Engine::Clock::RealTime() > deadline; });
    if (!reference.Asset) Engine::Log::Warning("DefinitionStore: async {} is taking too long to load!", reference.Path);
    co_return reference.Asset;
}

void DefinitionStore::ThrowMissing(const std::type_info& type) {
    throw Engine::InvalidOperationError("The " + Engine::SimpleTypeName(type) + " is not available");
}

bool DefinitionStore::IsLoaded() const {
    return std::ranges::all_of(Kinds(), [this](const Kind& kind) { return IsDone(kind); });
}

bool DefinitionStore::IsDone(const Kind& kind) const { return (this->*kind.Member).IsDone; }

// The cast must name the concrete class, as that is what the untyped pointer was made from; the
// step to the interface follows from there. The caller gets a plain pointer that does not keep the
// table alive.
const ORM::IAbbreviationDefinition* DefinitionStore::Abbreviation() const {
    return static_cast<const AbbreviationDefinition*>(m_AbbreviationDefinitionReference.Asset.get());
}

// Only the path survives, which is what the next Init needs. Handles already given out keep their
// tables alive.
void DefinitionStore::Release() {
    for (const Kind& kind : Kinds()) {
        Reference& reference = this->*kind.Member;
        reference = {reference.Path};
    }
}

Engine::Task<> DefinitionStore::Reload() {
    Release();
    co_await Engine::NextFrame();
    Init();
}

} // namespace Velmora::Games::Tidelorn::Core
