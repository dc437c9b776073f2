#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/UI/Content/Content.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// One tab: its icon, its screen if it has one, and the name that is its identity.
class TabItemData {
public:
    static void Describe(Engine::Fields<TabItemData>& fields);

    Engine::Sprite Icon() const { return m_Icon; }
    void SetIcon(Engine::Sprite icon) { m_Icon = icon; }
    const std::string& Name() const { return m_Name; }
    const Engine::Template& Content() const { return m_Content; }
    bool HasContent() const { return static_cast<bool>(m_Content); }
    /// It has a screen, and the player may open it.
    bool HasUnlockedContent() const { return HasContent() && UI::Content::Of(m_Content)->IsUnlocked(); }

    /// The member that the tab is named after; the zero value without a name.
    template <Engine::NamedEnum T>
    T GetType() const {
        if (m_Name.empty()) return T{};
        if (const auto member = Engine::EnumFromName<T>(m_Name)) return *member;
        throw Engine::FormatError(fmt::format("The tab name '{}' is no member of the enumeration.", m_Name));
    }

    bool operator==(const TabItemData& other) const { return m_Name == other.m_Name; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(m_Name); }

private:
    Engine::Sprite m_Icon;
    std::string m_Name;
    Engine::Template m_Content;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
