#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Room inside a rectangle's edges, written "left top right bottom".
struct Padding {
    float Left = 0.0f, Top = 0.0f, Right = 0.0f, Bottom = 0.0f;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};
ENGINE_DECLARE_CODEC(Padding);

/// From the left, or from the top.
enum class Alignment { Start, Center, End, Stretch };
ENGINE_ENUM(Alignment, Start, Center, End, Stretch);

/// Base of the behaviours that place their object's active children, and can size the object to what it holds. They
/// run at the end of every frame.
class Layout : public Behaviour {
public:
    using KindRoot = Layout;
    static constexpr BehaviourKind KIND = BehaviourKind::Layout;

    static void Describe(Fields<Layout>& fields);

    static void ArrangeAll();
    /// For code that needs the sizes before the frame ends.
    void Arrange();

protected:
    Layout() : Behaviour(KIND) {}

    /// Places the content in that much room and returns how much it took. A fitted side has unlimited room.
    virtual Vec2 ArrangeContent(Vec2 room) = 0;

    /// The children that take part, good until the next call.
    std::span<Transform* const> Items();
    /// Lets a child that has a layout of its own settle its size.
    static void Settle(const Transform& item);
    /// Puts the child's top left corner that far right and down from the padded corner.
    void Place(Transform& item, Vec2 corner) const;
    /// The share of the spare room that comes before the content.
    static float LeadOf(Alignment alignment);

private:
    void OnEnable() override;
    void OnDisable() override;

    Padding m_Padding;
    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
    std::uint64_t m_lastPass = 0;
    /// Kept from frame to frame.
    std::vector<Transform*> m_items;
};

/// Says how the parent's layout treats its object.
class LayoutItem final : public Behaviour {
public:
    using KindRoot = LayoutItem;
    static constexpr BehaviourKind KIND = BehaviourKind::LayoutItem;

    LayoutItem() : Behaviour(KIND) {}
    static void Describe(Fields<LayoutItem>& fields);

    /// Left where it is, like a background.
    bool IsIgnored() const { return m_IsIgnored; }
    /// Above 0, its share of the room that the other items of a stack leave.
    float Flex() const { return m_Flex; }

private:
    bool m_IsIgnored = false;
    float m_Flex = 0.0f;
};

} // namespace Engine
