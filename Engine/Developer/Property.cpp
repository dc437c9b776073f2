/*
 * Turns a behaviour into panel rows whose closures read and write the live object as text, by way
 * of each field type's JSON form. The closures keep a bare object pointer and references into the
 * type's field list, so they copy no value and see changes at once.
 */
#include "Engine/Developer/Property.h"

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

std::string JsonOf(const Field& field, void* object) {
    JsonWriter writer;
    field.Type->Write(field.Locate(object), writer);
    return writer.Take();
}

/// Single values are shown as a scene file has them; lists and records as JSON.
Property FromField(const FieldList& fields, const Field& field, void* object) {
    Property property{.Name = std::string(field.Notes.Label.empty() ? field.Name : field.Notes.Label),
                      .Choices = field.Type->Names,
                      .Notes = field.Notes};
    if (field.Type->Id == typeid(bool)) property.Type = Property::Kind::Toggle;
    if (property.Choices) property.Type = Property::Kind::Choice;

    property.Get = [&field, object] {
        const std::string json = JsonOf(field, object);
        // An enum is written as its number, from which the name is looked up; text that is no
        // number counts as 0.
        if (field.Type->Names) return field.Type->Names->NameOf(ParseNumber<std::int64_t>(json).value_or(0));
        return json.starts_with('"') ? Node::ParseJson(json).Text : json;
    };
    // Whether a row can be edited is settled here, when it is made, not when an edit arrives.
    if (!fields.IsEditable(field, object) || field.Type->Target) return property;

    property.Set = [&fields, &field, object](const std::string& text) {
        const std::string before = JsonOf(field, object);
        // The present value decides how the text is taken: "[3]" is parsed as JSON for a list, but
        // stays plain text for a string, whose JSON starts with a quote.
        const bool isJson = (before.starts_with('[') || before.starts_with('{')) && text.starts_with(before.front());
        const Node value = isJson ? Node::ParseJson(text) : Node{Node::Kind::Scalar, std::string(field.Name), text};
        // If Read throws, NotifyRead is not reached, so the object is told only of edits that were
        // read.
        field.Type->Read(field.Locate(object), value, {});
        fields.NotifyRead(object);
    };
    return property;
}

} // namespace

Property Property::Button(std::string name, std::function<void()> press) {
    return {.Name = std::move(name), .Type = Kind::Button, .Set = [press](const std::string&) { press(); }};
}

Property Property::Toggle(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    return {std::move(name), Kind::Toggle, [get] { return ToJson(get()); },
            [set](const std::string& text) { set(FromJson<bool>(text)); }};
}

std::vector<Property> Property::AllOf(Behaviour& behaviour) {
    // The interface is unrelated to Behaviour, so only a dynamic cast can find it; null means the
    // behaviour adds no rows of its own.
    auto* own = dynamic_cast<IHasProperties*>(&behaviour);
    std::vector<Property> properties = own ? own->Properties() : std::vector<Property>();
    const BehaviourType* type = behaviour.GetBehaviourType();
    // Without a type there are no fields or actions to walk, but the behaviour's own rows still
    // count.
    if (!type) return properties;

    const FieldList& fields = type->GetFields();
    void* object = BehaviourType::AddressOf(behaviour);
    for (const Field& field : fields.All()) {
        if (fields.IsShown(field, object)) properties.push_back(FromField(fields, field, object));
    }
    for (const NamedAction& action : fields.Actions()) {
        properties.push_back(Button(std::string(action.Name), [&action, object] { action.Call(object, {}); }));
    }
    return properties;
}

} // namespace Engine
