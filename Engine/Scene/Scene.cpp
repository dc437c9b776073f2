/*
 * Keeps the scene's objects in one shared state and takes their behaviours through starting,
 * ticking and destruction. New behaviours wait in ToStart until StartNewBehaviours puts them on
 * the tick lists that Run walks, and doomed objects wait until DestroyDoomed tears them down. The
 * lists hold a Ref, looked up again before use, since one behaviour's code may end another.
 * Reload, Doom and StartSoon only make a note for later.
 */
#include "Engine/Scene/Scene.h"

#include <array>

#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

struct SceneState {
    std::vector<std::unique_ptr<Object>> TopLevel;
    std::vector<Ref<Object>> Doomed;
    std::vector<Ref<Behaviour>> ToStart;
    /// For each kind of tick, the started behaviours that take it, in the order in which they started.
    std::array<std::vector<Ref<Behaviour>>, 3> Ticking;
    Template Loaded;
    Ref<Object> Active;
    bool IsReloadAsked = false;
    std::uint64_t Revision = 0;
};

SceneState& State() { return Immortal<SceneState>(); }

size_t CountObjects(std::span<const std::unique_ptr<Object>> objects) {
    size_t count = objects.size();
    for (const auto& object : objects) count += CountObjects(object->Children());
    return count;
}

} // namespace

void Scene::Load(const Template& scene) {
    Clear();
    // Noted before the copy is made: if Instantiate throws, the scene stays empty and a Reload
    // tries this template again.
    State().Loaded = scene;
    scene.Instantiate();
}

void Scene::Reload() { State().IsReloadAsked = true; }

Object& Scene::Add(const Template& scene) {
    Object& root = scene.Instantiate();
    // Loaded stays as it was, so a later Reload drops this copy along with the rest.
    State().Active = &root;
    return root;
}

std::string Scene::ActiveName() {
    if (const Object* active = State().Active.Get()) return active->Name();
    return TopLevel().empty() ? "" : TopLevel().front()->Name();
}

void Scene::Clear() {
    // Repeated because a teardown may add new top-level objects, which have to go too.
    while (!TopLevel().empty()) {
        for (const auto& object : TopLevel()) object->Destroy();
        DestroyDoomed();
    }
}

size_t Scene::ObjectCount() { return CountObjects(Roots()); }
std::uint64_t Scene::Revision() { return State().Revision; }
std::vector<std::unique_ptr<Object>>& Scene::TopLevel() { return State().TopLevel; }
void Scene::NoteChange() { ++State().Revision; }
void Scene::Doom(Object& object) { State().Doomed.emplace_back(&object); }
void Scene::StartSoon(Behaviour& behaviour) { State().ToStart.emplace_back(&behaviour); }

std::vector<Behaviour*> Scene::AllBehaviours(Search search) {
    std::vector<Behaviour*> found;
    for (const auto& object : TopLevel()) {
        if (search == Search::All || object->IsActive()) object->CollectBehaviours(search, found);
    }
    return found;
}

void Scene::StartNewBehaviours() {
    SceneState& state = State();
    while (!state.ToStart.empty()) {
        // Taking the list out leaves an empty one for whatever OnStart queues, so this loop never
        // walks a growing vector, and the outer loop starts the newcomers in the same pass.
        for (const Ref<Behaviour>& behaviour : std::exchange(state.ToStart, {})) {
            // One that is not running is dropped with m_isStarted untouched, so it can be queued
            // again. The exchange makes sure that one queued twice starts once.
            if (!behaviour || !behaviour->m_isRunning || std::exchange(behaviour->m_isStarted, true)) continue;
            for (auto& ticking : state.Ticking) ticking.push_back(behaviour);
            Guard([&] { behaviour->OnStart(); });
        }
    }
}

void Scene::Run(Behaviour::Tick tick, void (Behaviour::*call)()) {
    std::vector<Ref<Behaviour>>& ticking = State().Ticking[tick];
    // Each bit of m_ignoredTicks stands for a tick: tick 2 tests the bit worth 4. A behaviour that
    // is merely not running stays listed, and so keeps its place in the order.
    std::erase_if(ticking, [&](const Ref<Behaviour>& next) {
        const Behaviour* behaviour = next.Get();
        return !behaviour || behaviour->m_ignoredTicks & 1 << tick;
    });
    // StartNewBehaviours appends to this same vector, so it must not be run from within one of
    // these calls.
    for (const Ref<Behaviour>& next : ticking) {
        // One that an earlier one ended meanwhile is passed over.
        Behaviour* behaviour = next.Get();
        if (behaviour && behaviour->m_isRunning) Guard([&] { (behaviour->*call)(); });
    }
}

void Scene::DestroyDoomed() {
    while (!State().Doomed.empty()) {
        // All hear of their end before any is gone, so that their last words can still reach each other.
        const std::vector<Ref<Object>> doomed = std::exchange(State().Doomed, {});
        for (const Ref<Object>& object : doomed) {
            if (object) object->TearDown();
        }
        // Looked up anew, since the end of an earlier object may have taken this one with it.
        for (const Ref<Object>& ref : doomed) {
            if (Object* object = ref.Get()) {
                object->TearDown(); // For whatever was moved under it meanwhile.
                object->EndLifetimes();
                object->Detach();
            }
        }
    }
}

void Scene::ReloadIfAsked() {
    // The flag is cleared before loading, so a Reload asked for meanwhile holds for the next time.
    // The copy keeps the argument apart from Loaded, which Load assigns.
    if (std::exchange(State().IsReloadAsked, false)) Load(Template(State().Loaded));
}

void Scene::Focus(bool hasFocus) {
    Broadcast([=](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Scene::Pause(bool isPaused) {
    Broadcast([=](Behaviour& behaviour) { behaviour.OnPause(isPaused); });
}

void Scene::Quit() { Broadcast(&Behaviour::OnQuit); }

void Scene::Broadcast(const std::function<void(Behaviour&)>& call) {
    // The list is complete before the first call, so a behaviour that appears meanwhile is not
    // told.
    for (Behaviour* behaviour : AllBehaviours(Search::Active)) Guard([&] { call(*behaviour); });
}

} // namespace Engine
