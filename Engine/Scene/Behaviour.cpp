/*
 * Turns changes of a behaviour's state into calls of its hooks, and resolves references to objects
 * while reading. A behaviour runs while it is created, enabled and on an active object;
 * RefreshRunning compares that with the last known state, so hooks fire only on a change.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    RefreshRunning();
}

void Behaviour::CreateIfActive() {
    if (m_isCreated || !m_object->IsActive()) return;
    // Set before the hook, so that a nested call cannot create it twice.
    m_isCreated = true;
    Guard([this] { OnCreate(); });
}

void Behaviour::RefreshRunning() {
    const bool shouldRun = m_isCreated && m_isEnabled && m_object->IsActive();
    if (std::exchange(m_isRunning, shouldRun) == shouldRun) return;
    Scene::NoteChange();
    if (shouldRun && !m_isStarted) Scene::StartSoon(*this);
    Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Behaviour::NotifyDestroyed() {
    // A behaviour that was never created gets no OnDestroy, and a repeated call does nothing.
    if (m_isCreated && !std::exchange(m_isDestroyed, true)) Guard([this] { OnDestroy(); });
}

Object* ReadObjectPath(const Node& node, const ReadContext& context) {
    if (node.AsScalar().empty()) return nullptr;
    if (!context.Scene) node.Fail("only a scene can refer to an object");
    return &context.Scene->Resolve(node, node.Text);
}

void FailMissingBehaviour(const Node& node, const Object& object, const std::type_info& type) {
    node.Fail(object.Path() + " has no " + SimpleTypeName(type));
}

} // namespace Engine
