/*
 * Keeps one shared table of behaviour classes, which the templated Register fills and which is
 * searched by scene name or by run-time type; both searches give null for an unknown class.
 */
#include "Engine/Scene/BehaviourType.h"

#include <typeindex>
#include <unordered_map>

#include "Engine/Core/Immortal.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, BehaviourType> ByName;
    // Points into the values of ByName, which an unordered_map leaves in place when it grows.
    std::unordered_map<std::type_index, const BehaviourType*> ById;
};

} // namespace

void BehaviourType::Register(const BehaviourType& type) {
    Registry& registry = Immortal<Registry>();
    const auto [entry, isNew] = registry.ByName.emplace(type.Name, type);
    if (!isNew) throw InvalidOperationError("Two behaviours are named " + std::string(type.Name) + ".");
    registry.ById.emplace(*type.Id, &entry->second);
}

const BehaviourType* BehaviourType::Find(std::string_view name) {
    const auto& types = Immortal<Registry>().ByName;
    const auto entry = types.find(name);
    return entry == types.end() ? nullptr : &entry->second;
}

const BehaviourType* BehaviourType::Find(const std::type_info& id) {
    const auto& types = Immortal<Registry>().ById;
    const auto entry = types.find(id);
    return entry == types.end() ? nullptr : entry->second;
}

// A cast to void* yields the start of the most derived object, whatever its bases.
void* BehaviourType::AddressOf(Behaviour& behaviour) { return dynamic_cast<void*>(&behaviour); }

} // namespace Engine
