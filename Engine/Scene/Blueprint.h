#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// A template's file as it is kept in memory: one object's description, with the templates that it uses merged in.
/// A file that cannot be read, or made into objects, is also reported as damaged: the game's own content is broken.
class Blueprint {
public:
    static bool Exists(std::string_view name);
    static Blueprint& Get(std::string_view name);
    static void Define(std::string_view name, std::string_view xml);
    static std::string_view NameOf(const Object& prototype);

    Object& Instantiate(Object* parent, bool mayBeActive) const;
    Object& Prototype();

private:
    struct Part {
        const BehaviourType* Type;
        Node Fields;
        bool IsEnabled = true;
    };
    class Builder;

    static Blueprint FromFile(const Node& root);
    static Blueprint FromElement(const Node& element);

    std::unique_ptr<Object> Build() const;

    /// Lays what an `<Object>` element says over what is there.
    void Merge(const Node& element);
    void MergeChild(const Node& element);
    void MergeBehaviour(const Node& element);
    Blueprint* FindChild(std::string_view name);

    std::string m_name;
    std::vector<Node> m_properties;
    std::vector<Part> m_parts;
    std::vector<Blueprint> m_children;
    /// The files that name this object, and its name in those whose outermost object it is: for finding "@Name".
    std::vector<std::string_view> m_namedIn;
    std::map<std::string_view, std::string> m_rootOf;
    std::shared_ptr<Object> m_prototype;
    /// Made of a text rather than read from a file.
    bool m_isDefined = false;
};

} // namespace Engine
