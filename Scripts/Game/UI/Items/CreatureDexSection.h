#pragma once

#include "Engine/Math/Color.h"
#include "Scripts/Game/UI/Items/CreatureDexItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The creatures of a ladder that is not the one being played, on a plate in its event's colour. It is hidden until
/// the player has reached one of them.
class CreatureDexSection final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<CreatureDexSection>& fields);

    void Init(Core::EventName eventName);
    void UpdateVisuals();
    void UpdateSizes();
    void OrderItemList(Core::SortMode mode);

    Core::EventName EventName() const { return m_eventName; }
    Engine::Object& ItemContainer() const { return *m_ItemContainer; }
    /// That of the tiles alone.
    float InnerHeight() const { return m_ItemContainer->GetTransform().Size().y; }
    float OuterHeight() const { return InnerHeight() + m_OuterHeight; }
    bool IsUnlocked() const { return m_isUnlocked; }

private:
    CreatureDexItem::List Tiles() const;

    Core::EventName m_eventName = Core::EventName::None;
    bool m_isUnlocked = false;

    Engine::Ref<CustomText> m_SectionNameText;
    Engine::Ref<Engine::Object> m_ItemContainer;
    Engine::Ref<Engine::Image> m_BackgroundImage;
    float m_ItemHeight = 288;
    float m_ItemGap = 16;
    /// The height without any tiles.
    float m_OuterHeight = 156;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
