/*
 * Treats a template as no more than a name, and asks Blueprint for what that name stands for
 * whenever it is read or copied. Making one checks only that the name exists, so a fault in the
 * text shows later, in Read or at the first copy.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Blueprint.h"

namespace Engine {

Template::Template(std::string_view name) : m_name(name) {
    if (!name.empty() && !Blueprint::Exists(name)) throw DataError("there is no template '" + m_name + "'");
}

Template Template::Define(std::string_view name, std::string_view xml) {
    // Has to come first, since the constructor throws for a name that Blueprint does not know.
    Blueprint::Define(name, xml);
    return Template(name);
}

std::vector<Template> Template::All() {
    constexpr std::string_view ENDING = ".xml";
    std::vector<Template> all;
    for (const std::string_view folder : {"Templates/", "Scenes/"}) {
        for (const std::string& path : Assets::List(folder, ENDING)) {
            // Templates/Controls/Button.xml ends as Controls/Button, and Scenes/Game.xml as
            // Scenes/Game. The view points into path, so it must be copied before the loop moves
            // on.
            std::string_view name = std::string_view(path).substr(0, path.size() - ENDING.size());
            // Scenes keep their folder in their names.
            if (folder == "Templates/") name.remove_prefix(folder.size());
            // Listed, so known to be there: the constructor would ask the disk again.
            all.emplace_back().m_name = name;
        }
    }
    return all;
}

void Template::Read() const {
    if (*this) Blueprint::Get(m_name);
}

Object& Template::Instantiate(Object* parent) const { return Blueprint::Get(m_name).Instantiate(parent, true); }

Object& Template::InstantiateInactive(Object* parent) const {
    return Blueprint::Get(m_name).Instantiate(parent, false);
}

Object& Template::Prototype() const { return Blueprint::Get(m_name).Prototype(); }

Template Template::Of(const Object& prototype) { return Template(Blueprint::NameOf(prototype)); }

} // namespace Engine
