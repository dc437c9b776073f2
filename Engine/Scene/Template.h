#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// An object described in XML, from which any number can be made. "Controls/Button" is
/// Templates/Controls/Button.xml, and "Scenes/Game" is Scenes/Game.xml. Docs/Scenes.md gives the format.
class Template {
public:
    Template() = default;
    /// Throws when there is no such template; an empty name gives an empty one.
    explicit Template(std::string_view name);
    static Template FromText(std::string_view name) { return Template(name); }
    const std::string& ToText() const { return m_name; }

    /// Makes a template of a text, under a name that others can use from then on.
    static Template Define(std::string_view name, std::string_view xml);
    /// Every file of Templates/ and Scenes/.
    static std::vector<Template> All();

    /// Reads the file, and those of the templates that it is made from, unless that was done: so that a fault in
    /// them is found now rather than when the first copy is made. Throws a `DataError`.
    void Read() const;

    /// A new copy, as the last child of `parent`, whose behaviours have been created and enabled.
    /// A fault in the file throws a `DataError`, and leaves nothing behind.
    Object& Instantiate(Object* parent = nullptr) const;
    /// A copy that does not come to life until it is set active, so that it can be prepared first.
    Object& InstantiateInactive(Object* parent = nullptr) const;

    template <class T>
    T& Instantiate(Object* parent = nullptr) const {
        return Instantiate(parent).Require<T>();
    }

    /// A copy outside the scene that never comes to life: for reading what the template says, such as a row's height.
    Object& Prototype() const;
    /// The template whose prototype that is. Throws for any other object.
    static Template Of(const Object& prototype);

    explicit operator bool() const { return !m_name.empty(); }
    bool operator==(const Template&) const = default;

private:
    std::string m_name;
};

} // namespace Engine
