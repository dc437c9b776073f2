/*
 * Sets an object's state and transform from named text attributes. One table pairs each name with
 * the function that applies it, and serves both the check of a name and the applying. The table is
 * walked rather than the attributes, so its order decides: anchors may set a pivot that an
 * explicit pivot then replaces, and margins come after anchors, pivot, size and position, since
 * they read what those have set.
 */
#include "Engine/Scene/ObjectProperties.h"

#include <algorithm>

#include "Engine/Scene/Behaviour.h"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view Name;
    Vec2 Min;
    Vec2 Max;
};

// Where Min and Max differ on an axis, the object stretches along it: stretch-top runs from x 0 to
// 1 at y 1, the parent's upper edge.
const AnchorPreset ANCHOR_PRESETS[] = {
    {"top-left", {0, 1}, {0, 1}},      {"top", {0.5f, 1}, {0.5f, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},   {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},       {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},   {"stretch-bottom", {0, 0}, {1, 0}},     {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

template <class T>
T Read(const Node& node) {
    T value{};
    ReadValue(value, node);
    return value;
}

void ApplyAnchors(Object& object, const Node& node) {
    Transform& transform = object.GetTransform();
    const auto* preset = std::ranges::find(ANCHOR_PRESETS, node.Text, &AnchorPreset::Name);
    if (preset != std::end(ANCHOR_PRESETS)) {
        transform.SetAnchors(preset->Min, preset->Max);
        // Midway between the anchors, so that the object sits against the edge it is named after:
        // (0, 1) for top-left, (0.5, 1) for stretch-top. Four plain numbers leave the pivot alone.
        transform.SetPivot((preset->Min + preset->Max) * 0.5f);
    } else {
        float corners[4];
        ReadFloats(node, corners);
        transform.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
    }
}

/// Along an axis that does not stretch, size and position stay as they are.
void ApplyMargins(Object& object, const Node& node) {
    Transform& transform = object.GetTransform();
    float margins[4];
    ReadFloats(node, margins);
    const auto [left, top, right, bottom] = margins;

    Vec2 min = transform.OffsetMin();
    Vec2 max = transform.OffsetMax();
    // Margins count inwards but offsets count right and up, hence the minus signs. Under a parent
    // 200 wide with anchors at 0 and 1, a left margin of 10 and a right one of 30 give offsets 10
    // and -30, and so a width of 160.
    if (transform.AnchorMin().x != transform.AnchorMax().x) std::tie(min.x, max.x) = std::pair(left, -right);
    if (transform.AnchorMin().y != transform.AnchorMax().y) std::tie(min.y, max.y) = std::pair(bottom, -top);
    transform.SetOffsets(min, max);
}

struct Property {
    std::string_view Name;
    void (*Apply)(Object&, const Node&);
};

/// In the order in which they are applied.
const Property PROPERTIES[] = {
    {"active", [](Object& object, const Node& node) { object.SetActive(Read<bool>(node)); }},
    {"tag", [](Object& object, const Node& node) { object.SetTag(node.Text); }},
    {"anchors", ApplyAnchors},
    {"pivot", [](Object& object, const Node& node) { object.GetTransform().SetPivot(Read<Vec2>(node)); }},
    {"size", [](Object& object, const Node& node) { object.GetTransform().SetSizeDelta(Read<Vec2>(node)); }},
    {"position", [](Object& object, const Node& node) { object.GetTransform().SetAnchoredPosition(Read<Vec2>(node)); }},
    {"margins", ApplyMargins},
    {"rotation", [](Object& object, const Node& node) { object.GetTransform().SetLocalRotation(Read<float>(node)); }},
    {"scale", [](Object& object, const Node& node) { object.GetTransform().SetLocalScale(Read<Vec2>(node)); }},
};

} // namespace

bool IsObjectProperty(std::string_view name) {
    return std::ranges::find(PROPERTIES, name, &Property::Name) != std::end(PROPERTIES);
}

void ApplyObjectProperties(Object& object, std::span<const Node> attributes) {
    for (const Property& property : PROPERTIES) {
        // Of two attributes with the same name the first counts, and a name that is not in the
        // table is passed over without an error.
        const auto attribute = std::ranges::find(attributes, property.Name, &Node::Name);
        if (attribute != attributes.end()) property.Apply(object, *attribute);
    }
}

} // namespace Engine
