#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Scene/Template.h"

namespace Engine {

/// All objects that exist. It owns them, calls their behaviours, and destroys the doomed at the end of the frame.
class Scene {
public:
    /// Replaces everything by one copy of the template, at once. Not for use from within a frame.
    static void Load(const Template& scene);
    /// Loads that template again at the end of this frame.
    static void Reload();
    /// Destroys everything, at once. Not for use from within a frame.
    static void Clear();
    /// Adds a copy of the template beside what there is, and makes it the active scene.
    static Object& Add(const Template& scene);
    /// The name of the active scene's root: the one added last while it is there, else the first root.
    static std::string ActiveName();

    static std::span<const std::unique_ptr<Object>> Roots() { return TopLevel(); }
    static size_t ObjectCount();

    /// The behaviours that are a `T`, in the order of the tree. It walks the whole scene.
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::Active) {
        std::vector<T*> matches;
        for (Behaviour* behaviour : AllBehaviours(search)) {
            if (T* match = dynamic_cast<T*>(behaviour)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    static T* Find(Search search = Search::Active) {
        const std::vector<T*> matches = FindAll<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Grows whenever an object is added, moved in the tree, switched or destroyed, or a behaviour starts or stops
    /// running. What was worked out from the tree holds for as long as this stays the same.
    static std::uint64_t Revision();

private:
    friend class Behaviour;
    friend class Object;
    friend class Runtime;

    static std::vector<std::unique_ptr<Object>>& TopLevel();
    static std::vector<Behaviour*> AllBehaviours(Search search);
    static void NoteChange();
    static void Doom(Object& object);
    static void StartSoon(Behaviour& behaviour);

    static void StartNewBehaviours();
    static void PhysicsStep() { Run(Behaviour::PHYSICS_STEP, &Behaviour::OnPhysicsStep); }
    static void Frame() { Run(Behaviour::FRAME, &Behaviour::OnFrame); }
    static void LateFrame() { Run(Behaviour::LATE_FRAME, &Behaviour::OnLateFrame); }
    static void Run(Behaviour::Tick tick, void (Behaviour::*call)());
    static void DestroyDoomed();
    static void ReloadIfAsked();

    static void Focus(bool hasFocus);
    static void Pause(bool isPaused);
    static void Quit();
    static void Broadcast(const std::function<void(Behaviour&)>& call);
};

} // namespace Engine
