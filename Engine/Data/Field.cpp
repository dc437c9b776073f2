/*
 * Reads, writes and searches the erased fields of a class in two steps: `Locate` turns the
 * object's address into the member's, and the `ValueType` handles what lies there. A derived
 * class's list takes over its base's entries by wrapping them in lambdas that first convert the
 * object pointer. Reading ends with the object's after-read calls.
 */
#include "Engine/Data/Field.h"

#include <algorithm>

namespace Engine {

Field& Field::TextArea(int minLines, int maxLines) {
    Notes.Kind = Annotations::Widget::TextArea;
    Notes.MinLines = minLines;
    Notes.MaxLines = maxLines;
    return *this;
}

const Field* FieldList::Find(std::string_view name) const {
    const auto field = std::ranges::find(m_fields, name, &Field::Name);
    return field == m_fields.end() ? nullptr : &*field;
}

const NamedAction* FieldList::FindAction(std::string_view name) const {
    const auto action = std::ranges::find(m_actions, name, &NamedAction::Name);
    return action == m_actions.end() ? nullptr : &*action;
}

void FieldList::Read(void* object, const Node& record, const ReadContext& context) const {
    for (const Node& member : record.AsRecord()) {
        if (const Field* field = Find(member.Name)) {
            field->Type->Read(field->Locate(object), member, context);
        } else if (context.Unknown == UnknownFields::Reject) {
            std::string names;
            for (const Field& known : m_fields) (names += ' ') += known.Name;
            member.Fail("no such field; there are:" + names);
        }
    }
    // Comes after the loop, so the methods see all fields; it also runs when the record named
    // none, but not when a member threw.
    NotifyRead(object);
}

void FieldList::Write(const void* object, JsonWriter& writer) const {
    writer.BeginRecord();
    for (const Field& field : m_fields) {
        writer.Key(field.Name);
        field.Type->Write(field.Locate(const_cast<void*>(object)), writer);
    }
    writer.EndRecord();
}

void FieldList::NotifyRead(void* object) const {
    for (const auto& notify : m_afterRead) notify(object);
}

Field& FieldList::AddField(std::string_view name, const ValueType& type, std::function<void*(void*)> locate) {
    return m_fields.emplace_back(name, &type, std::move(locate));
}

void FieldList::AddAll(const FieldList& base, void* (*toBase)(void*)) {
    for (const Field& field : base.m_fields) {
        // The wrappers keep references into the base's list, so that list must outlive this one
        // and gain no more fields or actions, which could move the elements.
        AddField(field.Name, *field.Type, [&field, toBase](void* object) {
            return field.Locate(toBase(object));
        }).Notes = field.Notes;
    }
    for (const NamedAction& action : base.m_actions) {
        m_actions.push_back({action.Name, [&action, toBase](void* object, const std::any& argument) {
                                 action.Call(toBase(object), argument);
                             }});
    }
    m_afterRead.emplace_back([&base, toBase](void* object) { base.NotifyRead(toBase(object)); });
}

bool FieldList::Holds(const std::optional<Annotations::Condition>& condition, void* object) const {
    if (!condition) return true;
    const Field* field = Find(condition->FieldName);
    // A field that is not found counts as not set, so a condition with `Value` false then holds.
    return (field && field->Type->IsSet(field->Locate(object))) == condition->Value;
}

} // namespace Engine
