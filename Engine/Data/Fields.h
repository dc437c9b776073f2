#pragma once

#include "Engine/Data/Field.h"

namespace Engine {

template <class T>
const FieldList& FieldsOf();

/// Where a class declares its stored fields, once, in a `static void Describe(Fields<T>&)`. That one list serves
/// scenes, definitions, saved games, the developer panel and the player harness. Names must be string literals.
template <class T>
class Fields : public FieldList {
public:
    template <class Member, class Class>
    Field& Add(std::string_view name, Member Class::* member) {
        return AddField(name, ValueType::Of<Member>(),
                        [member](void* object) { return static_cast<void*>(&(static_cast<T*>(object)->*member)); });
    }

    /// Takes over all that a base class has described. A class without a `Describe` of its own gets that anyway.
    template <class Base>
    void Include() {
        AddAll(FieldsOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    /// Names a method for bindings and the developer panel. It takes nothing, or the binding's argument.
    template <class Result, class Class, class... Argument>
    void Action(std::string_view name, Result (Class::*method)(Argument...)) {
        m_actions.push_back({name, [method](void* object, [[maybe_unused]] const std::any& argument) {
                                 (static_cast<T*>(object)->*method)(std::any_cast<std::decay_t<Argument>>(argument)...);
                             }});
    }

    /// Has a method called whenever the fields have been read or edited.
    template <class Class>
    void AfterRead(void (Class::*method)()) {
        m_afterRead.emplace_back([method](void* object) { (static_cast<T*>(object)->*method)(); });
    }
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList& s_fields = *[] {
        auto* fields = new Fields<T>();
        if constexpr (requires { T::Describe(*fields); }) {
            T::Describe(*fields);
        } else if constexpr (Described<T>) {
            [&]<class Base>(void (*)(Fields<Base>&)) { fields->template Include<Base>(); }(&T::Describe);
        }
        return fields;
    }();
    return s_fields;
}

/// A record of its fields. If it also has a `FromText`, files may give it as one short text.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext& context) {
        if constexpr (ReadFromText<T>) {
            if (node.Type == Node::Kind::Scalar || !node.Text.empty()) return ReadText(value, node);
        }
        FieldsOf<T>().Read(&value, node, context);
    }
    static void Write(const T& value, JsonWriter& writer) { FieldsOf<T>().Write(&value, writer); }
};

} // namespace Engine
