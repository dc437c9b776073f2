#include "Engine/Scene/Template.h"

#include "Engine/Scene/Blueprint.h"

namespace Engine {

Template::Template(std::string_view name) : m_name(name) {
    if (!name.empty() && !Blueprint::Exists(name)) throw DataError("there is no template '" + m_name + "'");
}

Template Template::Define(std::string_view name, std::string_view xml) {
    Blueprint::Define(name, xml);
    return Template(name);
}

Object& Template::Instantiate(Object* parent) const { return Blueprint::Get(m_name).Instantiate(parent, true); }

Object& Template::InstantiateInactive(Object* parent) const {
    return Blueprint::Get(m_name).Instantiate(parent, false);
}

Object& Template::Prototype() const { return Blueprint::Get(m_name).Prototype(); }

Template Template::Of(const Object& prototype) { return Template(Blueprint::NameOf(prototype)); }

} // namespace Engine
