/*
 * Keeps the tree of scene objects and brings behaviours to life as it changes. Attach, SetActive
 * and TearDown lead to RefreshActivity, which works out which objects have changed their activity
 * and lets their behaviours catch up, creating before enabling. Moves go through Detach and
 * Attach, both of which use Siblings to find the list that owns the object: its parent's children
 * or the scene's top level.
 */
#include "Engine/Scene/Object.h"

#include <algorithm>

#include "Engine/Async/Timer.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Object::Object(std::string name) : m_name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    return Attach(std::unique_ptr<Object>(new Object(std::move(name))), parent);
}

std::string Object::Path() const { return m_parent ? m_parent->Path() + '/' + m_name : m_name; }

void Object::SetActive(bool active) {
    if (std::exchange(m_isActiveSelf, active) != active) RefreshActivity();
}

void Object::Destroy() {
    // The flag lets a repeated call pass without a second Doom.
    if (!std::exchange(m_isDoomed, true)) Scene::Doom(*this);
}

void Object::DestroyAfter(double seconds) { Delay(seconds, {this, &Object::Destroy}, TimeBase::Game); }

void Object::DestroyChildren() {
    for (const auto& child : m_children) child->Destroy();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == m_parent || m_isTornDown) return;
    if (parent && parent->IsWithin(*this)) throw ArgumentError(Path() + " cannot become its own descendant.");

    if (keepWorldPose) {
        // The world values are read before the move changes them. With a world scale of 2 under a
        // parent of scale 4, the new local scale is 0.5.
        const Vec2 parentScale = parent ? parent->m_transform.WorldScale() : Vec2{1.0f};
        const Vec2 scale = m_transform.WorldScale() / parentScale;
        const Vec2 position = m_transform.Position();
        const float rotation = m_transform.Rotation();
        SetParent(parent);
        // A parent scaled to zero gives an infinite or NaN quotient; the local scale is then left
        // as it was.
        if (std::isfinite(scale.x) && std::isfinite(scale.y)) m_transform.SetLocalScale(scale);
        m_transform.SetRotation(rotation);
        m_transform.SetPosition(position);
    } else {
        Attach(Detach(), parent);
    }
}

Object* Object::Find(std::string_view path) {
    Object* object = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->m_parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(object->m_children, step, &Object::m_name);
            object = child == object->m_children.end() ? nullptr : child->get();
        }
        if (!object) break;
    }
    return object;
}

size_t Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap.
    const auto to = siblings.begin() + std::min(index, siblings.size() - 1);
    if (from == to) return;
    // The others keep their order: in A B C D, moving B to index 3 gives A C D B.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    Scene::NoteChange();
}

Object& Object::Attach(std::unique_ptr<Object> owned, Object* parent) {
    Object& object = *owned;
    // Siblings chooses by these two members, so they are set first. RefreshActivity comes last
    // because it may run OnCreate and OnEnable, which must find the object in place.
    object.m_parent = parent;
    object.m_isTopOfScene = !parent;
    object.Siblings().push_back(std::move(owned));
    object.m_transform.Invalidate();
    object.RefreshActivity();
    return object;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the object. m_isActive is kept, so
    // a move between active parents disables and enables nothing.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    m_isTopOfScene = false;
    Scene::NoteChange();
    return self;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    if (!m_parent && !m_isTopOfScene) throw InvalidOperationError(m_name + " is not in the scene.");
    return m_parent ? m_parent->m_children : Scene::TopLevel();
}

Behaviour& Object::Adopt(std::unique_ptr<Behaviour> owned) {
    Behaviour& behaviour = *m_behaviours.emplace_back(std::move(owned));
    behaviour.m_object = this;
    behaviour.CreateIfActive();
    behaviour.RefreshRunning();
    return behaviour;
}

std::vector<Behaviour*> Object::BehavioursBelow(Search search) const {
    std::vector<Behaviour*> found;
    CollectBehaviours(search, found);
    return found;
}

void Object::CollectBehaviours(Search search, std::vector<Behaviour*>& found) const {
    for (const auto& behaviour : m_behaviours) found.push_back(behaviour.get());
    for (const auto& child : m_children) {
        // Only the children's own switches are tested; the starting object is included even when
        // inactive.
        if (search == Search::All || child->m_isActiveSelf) child->CollectBehaviours(search, found);
    }
}

void Object::RefreshActivity() {
    Scene::NoteChange();
    // Collected up front, since a callback may add or move objects while the loops run.
    std::vector<Behaviour*> affected;
    PassDownActivity(m_parent ? m_parent->m_isActive : m_isTopOfScene, affected);
    // All are created before any is enabled, so that an OnEnable can rely on its neighbours.
    for (Behaviour* behaviour : affected) behaviour->CreateIfActive();
    for (Behaviour* behaviour : affected) behaviour->RefreshRunning();
}

void Object::PassDownActivity(bool isParentActive, std::vector<Behaviour*>& affected) {
    const bool active = isParentActive && m_isActiveSelf && !m_isTornDown;
    // An unchanged object ends the descent, as its ancestors affect what is below only through it.
    if (std::exchange(m_isActive, active) == active) return;
    for (const auto& behaviour : m_behaviours) affected.push_back(behaviour.get());
    for (const auto& child : m_children) child->PassDownActivity(active, affected);
}

void Object::TearDown() {
    m_isTornDown = true;
    // Turns the whole subtree inactive, so that OnDisable comes before OnDestroy.
    RefreshActivity();
    for (Behaviour* behaviour : BehavioursBelow(Search::All)) {
        // One that an earlier OnDestroy has moved elsewhere lives on.
        if (behaviour->GetObject().IsWithin(*this)) behaviour->NotifyDestroyed();
    }
}

void Object::EndLifetimes() {
    // A Ref can lead to an object, its transform or a behaviour, so each ends its own lifetime.
    EndLifetime();
    m_transform.EndLifetime();
    for (const auto& behaviour : m_behaviours) behaviour->EndLifetime();
    for (const auto& child : m_children) child->EndLifetimes();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw InvalidOperationError(Path() + " has no " + SimpleTypeName(type) + ".");
}

} // namespace Engine
