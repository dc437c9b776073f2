/*
 * Turns template XML into descriptions and descriptions into objects. Get and Define parse a file
 * or a text; FromElement copies the template that an element is based on, and Merge lays the
 * element over that copy, recursively for child objects. The result is kept in a shared library,
 * so later calls skip the parsing. Build hands it to a fresh Builder, whose detached copy
 * Instantiate attaches to the scene and Prototype keeps outside it.
 */
#include "Engine/Scene/Blueprint.h"

#include <algorithm>
#include <map>
#include <set>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/ObjectProperties.h"

namespace Engine {
namespace {

struct Library {
    // Get returns references into this map while nested loads add entries; a std::map keeps them
    // valid.
    std::map<std::string, Blueprint, std::less<>> Loaded;
    // Paths whose parsing is under way; meeting one again means that a template uses itself.
    std::set<std::string, std::less<>> Loading;
};

// "Button" gives "Templates/Button.xml", but "Scenes/Main" gives "Scenes/Main.xml".
std::string PathOf(std::string_view name) {
    return (name.starts_with("Scenes/") ? "" : "Templates/") + std::string(name) + ".xml";
}

// A member already known by name is replaced where it stands, so the latest file wins and no name
// occurs twice.
void SetMember(std::vector<Node>& members, const Node& member) {
    const auto known = std::ranges::find(members, member.Name, &Node::Name);
    (known == members.end() ? members.emplace_back() : *known) = member;
}

bool Lists(const std::vector<std::string_view>& files, std::string_view file) {
    return std::ranges::find(files, file) != files.end();
}

} // namespace

/// Makes one copy: first all objects and behaviours, then their fields, so that a path can lead anywhere in it.
class Blueprint::Builder final : ReadContext::Paths {
public:
    std::unique_ptr<Object> Build(const Blueprint& blueprint) {
        std::unique_ptr<Object> root = MakeObjects(blueprint);
        for (const Made& made : m_made) {
            m_holder = made.Target;
            for (size_t i = 0; i < made.Plan->m_parts.size(); ++i) {
                const Part& part = made.Plan->m_parts[i];
                // Part i belongs to behaviour i, because MakeObjects adopts one behaviour per part
                // in the same order.
                void* behaviour = BehaviourType::AddressOf(*m_holder->m_behaviours[i]);
                part.Type->GetFields().Read(behaviour, part.Fields, {UnknownFields::Reject, this});
            }
        }
        return root;
    }

private:
    struct Made {
        const Blueprint* Plan;
        Object* Target;
    };

    std::unique_ptr<Object> MakeObjects(const Blueprint& plan) {
        std::unique_ptr<Object> object(new Object(plan.m_name));
        // Recorded before its children, so an object's descendants follow it in one unbroken run,
        // which Named relies on.
        m_made.push_back({&plan, object.get()});
        ApplyObjectProperties(*object, plan.m_properties);
        for (const Part& part : plan.m_parts) {
            // The object is not in the scene yet, so Adopt starts nothing and the switch can be
            // set directly.
            object->Adopt(std::unique_ptr<Behaviour>(part.Type->New())).m_isEnabled = part.IsEnabled;
        }
        for (const Blueprint& child : plan.m_children) {
            object->m_children.emplace_back(MakeObjects(child))->m_parent = object.get();
        }
        return object;
    }

    Object& Resolve(const Node& place, std::string_view path) const override {
        Object* target = nullptr;
        if (path.starts_with('@')) {
            // "@Status/Icon" has its slash at 7, which gives the name "Status" and the path
            // "./Icon"; "@Status" alone gives ".", the named object itself.
            const size_t slash = std::min(path.find('/'), path.size());
            target = Named(place, path.substr(1, slash - 1)).Find("." + std::string(path.substr(slash)));
        } else {
            target = m_holder->Find(path);
        }
        if (!target) place.Fail("'" + std::string(path) + "' leads nowhere from " + m_holder->Path());
        return *target;
    }

    /// The one object that has this name in the file where the reference was written.
    Object& Named(const Node& place, std::string_view name) const {
        // Finds the first recorded object that is the root of the reference's file and has the
        // holder within it, so copies of the same template elsewhere are not searched.
        const auto scope = std::ranges::find_if(m_made, [&](const Made& made) {
            return made.Plan->m_rootOf.contains(place.File) && m_holder->IsWithin(*made.Target);
        });
        // The file's outermost object may have been renamed by the file that uses it.
        if (scope->Plan->m_rootOf.at(place.File) == name) return *scope->Target;

        Object* match = nullptr;
        for (auto made = scope + 1; made != m_made.end() && made->Target->IsWithin(*scope->Target); ++made) {
            // An object of this name counts only if this file mentions it; one that merely came
            // with a used template does not.
            if (made->Plan->m_name != name || !Lists(made->Plan->m_namedIn, place.File)) continue;
            if (match) place.Fail("several objects of this file are named " + std::string(name));
            match = made->Target;
        }
        if (!match) place.Fail("no object of this file is named " + std::string(name));
        return *match;
    }

    std::vector<Made> m_made;
    Object* m_holder = nullptr;
};

bool Blueprint::Exists(std::string_view name) {
    return Immortal<Library>().Loaded.contains(name) || Assets::Exists(PathOf(name));
}

Blueprint& Blueprint::Get(std::string_view name) {
    auto& [loaded, loading] = Immortal<Library>();
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    if (name.empty()) throw InvalidOperationError("The template is empty.");

    const std::string path = PathOf(name);
    if (!loading.insert(path).second) throw DataError(path + ": the template contains itself");
    try {
        Blueprint blueprint = FromFile(Node::ParseXml(Assets::Read(path), path));
        // FromElement copies a used template with its flag, so a file based on a defined text
        // would otherwise count as defined, and Build would not report it.
        blueprint.m_isDefined = false;
        loading.erase(path);
        return loaded.emplace(name, std::move(blueprint)).first->second;
    } catch (const DataError& error) {
        // Without this, the next attempt would fail as a template that contains itself.
        loading.erase(path);
        Assets::ReportDamaged(error.what());
        throw;
    } catch (...) {
        loading.erase(path);
        throw;
    }
}

void Blueprint::Define(std::string_view name, std::string_view xml) {
    Blueprint blueprint = FromFile(Node::ParseXml(xml, PathOf(name)));
    blueprint.m_isDefined = true;
    // Replaces an earlier blueprint of this name together with its prototype; blueprints already
    // merged from it keep their copies.
    Immortal<Library>().Loaded.insert_or_assign(std::string(name), std::move(blueprint));
}

std::string_view Blueprint::NameOf(const Object& prototype) {
    for (const auto& [name, blueprint] : Immortal<Library>().Loaded) {
        // Compares addresses, so only the very root that Prototype returned is recognised, not an
        // instance or a child.
        if (blueprint.m_prototype.get() == &prototype) return name;
    }
    throw ArgumentError(prototype.Name() + " is no template's prototype.");
}

Object& Blueprint::Instantiate(Object* parent, bool mayBeActive) const {
    std::unique_ptr<Object> object = Build();
    // Must come before Attach, which would otherwise create and enable the behaviours.
    if (!mayBeActive) object->SetActive(false);
    return Object::Attach(std::move(object), parent);
}

Object& Blueprint::Prototype() {
    if (!m_prototype) m_prototype = Build();
    return *m_prototype;
}

std::unique_ptr<Object> Blueprint::Build() const {
    try {
        return Builder().Build(*this);
    } catch (const DataError& error) {
        if (!m_isDefined) Assets::ReportDamaged(error.what());
        throw;
    }
}

Blueprint Blueprint::FromFile(const Node& root) {
    if (root.Name != "Object") root.Fail("the outermost element must be an <Object>");
    Blueprint blueprint = FromElement(root);
    blueprint.m_rootOf.emplace(root.File, blueprint.m_name);
    return blueprint;
}

Blueprint Blueprint::FromElement(const Node& element) {
    Blueprint blueprint;
    if (const Node* base = element.Find("template")) {
        if (!Exists(base->Text)) base->Fail("there is no template '" + base->Text + "'");
        blueprint = Get(base->Text);
        // The copy shares the pointer; left in place, it would make Prototype return the
        // template's object for this blueprint.
        blueprint.m_prototype = nullptr;
    }
    if (const Node* name = element.Find("name")) blueprint.m_name = name->Text;
    blueprint.Merge(element);
    return blueprint;
}

void Blueprint::Merge(const Node& element) {
    m_namedIn.push_back(element.File);
    // Named anchors bring their pivot, which a pivot from the template must not undo.
    if (element.Find("anchors")) std::erase_if(m_properties, [](const Node& known) { return known.Name == "pivot"; });

    for (const Node& member : element.AsRecord()) {
        if (member.Type == Node::Kind::Element) {
            member.Name == "Object" ? MergeChild(member) : MergeBehaviour(member);
        } else if (member.Name != "name" && member.Name != "template") {
            if (!IsObjectProperty(member.Name)) member.Fail("an object has no such property");
            SetMember(m_properties, member);
        }
    }
}

// An element is matched by its name, which may be a path such as "Panel/Title" into inherited
// children. Unmatched, it becomes a new child, unless it was a path, which fails. Matched, it
// amends the child or, if it names a template, replaces it. One without a name is a new child each
// time.
void Blueprint::MergeChild(const Node& element) {
    const Node* name = element.Find("name");
    Blueprint* known = name ? this : nullptr;
    for (const std::string_view step : Split(name ? std::string_view(name->Text) : "", '/')) {
        if (known) known = known->FindChild(step);
    }

    if (!known) {
        if (name && name->Text.find('/') != std::string::npos) name->Fail("the template has no " + name->Text);
        m_children.push_back(FromElement(element));
    } else if (Lists(known->m_namedIn, element.File)) {
        name->Fail("this file already has a " + name->Text + " here");
    } else if (element.Find("template")) {
        const std::string ownName = known->m_name;
        *known = FromElement(element);
        // FromElement took the whole path as the name: "Panel/Title" must become "Title" again.
        known->m_name = ownName;
    } else {
        known->Merge(element);
    }
}

void Blueprint::MergeBehaviour(const Node& element) {
    const BehaviourType* type = BehaviourType::Find(element.Name);
    if (!type) element.Fail("there is no such behaviour");

    // The same class again in one file is a second behaviour; in another file it amends the first.
    const auto inherited = std::ranges::find_if(
        m_parts, [&](const Part& part) { return part.Type == type && part.Fields.File != element.File; });
    Part& part = inherited != m_parts.end()
                     ? *inherited
                     : m_parts.emplace_back(type, Node{element.Type, element.Name, {}, {}, element.File, element.Line});
    for (const Node& member : element.AsRecord()) {
        // The switch stays out of Fields, which Builder reads with unknown fields rejected.
        member.Name == "enabled" ? ReadValue(part.IsEnabled, member) : SetMember(part.Fields.Children, member);
    }
}

Blueprint* Blueprint::FindChild(std::string_view name) {
    const auto child = std::ranges::find(m_children, name, &Blueprint::m_name);
    return child == m_children.end() ? nullptr : &*child;
}

} // namespace Engine
