#pragma once

#include <map>

#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/Game/UI/Items/CreatureDexSection.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class TabItem;

/// The collection: every creature of the ladder being played, and below them a section for each other ladder. Two tabs
/// sort them by name or by number.
class CreatureDexContent final : public Content {
public:
    static void Describe(Engine::Fields<CreatureDexContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::CreatureDex; }

    void Init();
    void GenerateItemList();
    void OrderItemList();
    void UpdateTabVisuals();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { Init(); }

    Engine::Object& ContainerFor(Core::EventName ladder);
    void SortBy(Core::SortMode method, Core::SortMode ascending);
    void UpdateVisuals();
    void PlaceSections();

    ORM::Subscriptions m_subscriptions;
    /// The ladder whose tiles stand at the top, in no section.
    Core::EventName m_openLadder = Core::EventName::None;
    std::map<Core::EventName, CreatureDexItem::List> m_creatureSections;
    std::map<Core::EventName, Engine::Ref<CreatureDexSection>> m_creatureSectionContainers;

    Core::SortMode m_SortMode = Core::SortMode::AlphabeticalAscending;
    float m_ItemHeight = 176;
    float m_ItemGap = 16;
    Engine::Ref<TabItem> m_TabItemAlphabetical;
    Engine::Ref<TabItem> m_TabItemNumerical;
    Engine::Ref<Engine::Object> m_ItemContainer;
    Engine::Template m_ItemTemplate;
    Engine::Template m_SectionTemplate;
    Engine::Sprite m_TabIconAlphabeticalAsc;
    Engine::Sprite m_TabIconAlphabeticalDesc;
    Engine::Sprite m_TabIconNumericalAsc;
    Engine::Sprite m_TabIconNumericalDesc;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
