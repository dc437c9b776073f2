#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "Engine/Data/Fields.h"

namespace Engine {

class Behaviour;

/// A class of behaviours that scenes can name.
struct BehaviourType {
    template <class T>
    static bool Register(std::string_view name) {
        Register({name, &typeid(T), []() -> Behaviour* { return new T(); }, &FieldsOf<T>});
        return true;
    }

    static const BehaviourType* Find(std::string_view name);
    static const BehaviourType* Find(const std::type_info& id);

    /// The address that this type's fields are located from.
    static void* AddressOf(Behaviour& behaviour);

    std::string_view Name;
    const std::type_info* Id;
    Behaviour* (*New)();
    const FieldList& (*GetFields)();

private:
    static void Register(const BehaviourType& type);
};

} // namespace Engine

/// In a behaviour's source file, within its namespace: lets scenes use the class by this name.
#define ENGINE_BEHAVIOUR(Class) \
    [[maybe_unused]] static const bool s_registered##Class = ::Engine::BehaviourType::Register<Class>(#Class)
