#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Data/Codec.h"

namespace Engine {

/// What can be done with a value of some type without knowing the type.
struct ValueType {
    template <class T>
    static const ValueType& Of();

    const std::type_info& Id;
    void (*Read)(void* value, const Node&, const ReadContext&);
    void (*Write)(const void* value, JsonWriter&);
    /// False for `false`, an empty text and an empty reference.
    bool (*IsSet)(const void* value);
    /// Only for references: the scene object referred to, or null.
    Object* (*Target)(const void* value) = nullptr;
    /// Only for enumerations with names.
    const EnumTable* Names = nullptr;
};

/// How the developer panel shows a field. The game never reads these.
struct Annotations {
    enum class Widget { Plain, HdrColor, Layer, Tag, TextArea };
    /// Holds while the named field of the same object is set (or is not).
    struct Condition {
        std::string_view FieldName;
        bool Value;
    };

    std::string_view Label;
    std::string_view Header;
    std::string_view Tooltip;
    std::optional<std::pair<float, float>> Range;
    std::optional<Condition> ShowIf;
    std::optional<Condition> EditableIf;
    Widget Kind = Widget::Plain;
    int MinLines = 3;
    int MaxLines = 3;
    bool IsReadOnly = false;
    bool HasSpace = false;
};

/// One stored member of a class. The methods annotate it: `fields.Add(...).Range(0, 1).Tooltip("...")`.
struct Field {
    Field& Label(std::string_view text) { return Notes.Label = text, *this; }
    Field& Header(std::string_view text) { return Notes.Header = text, *this; }
    Field& Tooltip(std::string_view text) { return Notes.Tooltip = text, *this; }
    Field& Range(float min, float max) { return Notes.Range = {min, max}, *this; }
    Field& ShowIf(std::string_view field, bool value = true) { return Notes.ShowIf = {field, value}, *this; }
    Field& EditableIf(std::string_view field, bool value = true) { return Notes.EditableIf = {field, value}, *this; }
    Field& ReadOnly() { return Notes.IsReadOnly = true, *this; }
    Field& Space() { return Notes.HasSpace = true, *this; }
    Field& HDRColor() { return Notes.Kind = Annotations::Widget::HdrColor, *this; }
    Field& Layer() { return Notes.Kind = Annotations::Widget::Layer, *this; }
    Field& Tag() { return Notes.Kind = Annotations::Widget::Tag, *this; }
    Field& TextArea(int minLines = 3, int maxLines = 3);

    std::string_view Name;
    const ValueType* Type;
    /// From the address of the object to that of the member.
    std::function<void*(void*)> Locate;
    Annotations Notes;
};

/// A method that a scene's bindings and the developer panel can call by name.
struct NamedAction {
    std::string_view Name;
    std::function<void(void* object, const std::any& argument)> Call;
};

/// All that a class has described, with its type erased: `object` always points to that class.
class FieldList {
public:
    const std::vector<Field>& All() const { return m_fields; }
    const std::vector<NamedAction>& Actions() const { return m_actions; }
    const Field* Find(std::string_view name) const;
    const NamedAction* FindAction(std::string_view name) const;

    /// The picture by which the developer panel marks the class.
    std::string_view Icon() const { return m_icon; }
    void SetIcon(std::string icon) { m_icon = std::move(icon); }

    void Read(void* object, const Node& record, const ReadContext& context) const;
    void Write(const void* object, JsonWriter& writer) const;
    /// Tells the object that its fields were written from outside.
    void NotifyRead(void* object) const;

    bool IsShown(const Field& field, void* object) const { return Holds(field.Notes.ShowIf, object); }
    bool IsEditable(const Field& field, void* object) const {
        return !field.Notes.IsReadOnly && Holds(field.Notes.EditableIf, object);
    }

protected:
    Field& AddField(std::string_view name, const ValueType& type, std::function<void*(void*)> locate);
    void AddAll(const FieldList& base, void* (*toBase)(void*));

    std::vector<NamedAction> m_actions;
    std::vector<std::function<void(void*)>> m_afterRead;

private:
    bool Holds(const std::optional<Annotations::Condition>& condition, void* object) const;

    std::vector<Field> m_fields;
    std::string m_icon;
};

template <class T>
const ValueType& ValueType::Of() {
    static const ValueType s_type = [] {
        ValueType type{typeid(T),
                       [](void* value, const Node& node, const ReadContext& context) {
                           ReadValue(*static_cast<T*>(value), node, context);
                       },
                       [](const void* value, JsonWriter& writer) { WriteValue(*static_cast<const T*>(value), writer); },
                       []([[maybe_unused]] const void* value) {
                           if constexpr (std::is_same_v<T, std::string>) {
                               return !static_cast<const T*>(value)->empty();
                           } else if constexpr (std::is_same_v<T, bool> || requires { &T::operator bool; }) {
                               return static_cast<bool>(*static_cast<const T*>(value));
                           } else {
                               return true;
                           }
                       }};
        if constexpr (requires(const T& value) { Codec<T>::Target(value); }) {
            type.Target = [](const void* value) { return Codec<T>::Target(*static_cast<const T*>(value)); };
        }
        if constexpr (NamedEnum<T>) type.Names = &EnumTableOf(T{});
        return type;
    }();
    return s_type;
}

} // namespace Engine
