/*
 * Turns "path:Action" text into a pointer to a behaviour and one of its named actions, calls that
 * action on demand, and writes the pair back as text.
 */
#include "Engine/Scene/Binding.h"

namespace Engine {

void Binding::Invoke(const std::any& argument) const {
    if (m_target) m_action->Call(BehaviourType::AddressOf(*m_target), argument);
}

void Codec<Binding>::Read(Binding& value, const Node& node, const ReadContext& context) {
    const std::string_view text = node.AsScalar();
    // The last colon separates, so "Game/A:B:Open" gives the path "Game/A:B" and the action
    // "Open".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || !context.Scene) node.Fail("expected \"path:Action\"");

    const Object& object = context.Scene->Resolve(node, text.substr(0, colon));
    // The first behaviour whose class has the action wins; classes that scenes cannot name are
    // passed over.
    for (const auto& behaviour : object.Behaviours()) {
        const BehaviourType* type = behaviour->GetBehaviourType();
        if (const NamedAction* action = type ? type->GetFields().FindAction(text.substr(colon + 1)) : nullptr) {
            value.m_target = behaviour.get();
            value.m_action = action;
            return;
        }
    }
    node.Fail(object.Path() + " has no such action");
}

void Codec<Binding>::Write(const Binding& value, JsonWriter& writer) {
    writer.String(value.m_target ? value.m_target->GetObject().Path() + ':' + std::string(value.m_action->Name) : "");
}

} // namespace Engine
