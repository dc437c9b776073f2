#pragma once

#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Enums/SortMode.h"
#include "Scripts/Game/UI/Helper/RowSpacing.h"
#include "Scripts/ORM/Framework.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// One creature of the dex: its number and, once the player has reached it, its name and picture.
class CreatureDexItem final : public SuperBehaviour {
public:
    using List = std::vector<Engine::Ref<CreatureDexItem>>;

    static void Describe(Engine::Fields<CreatureDexItem>& fields);
    /// Sorts the tiles, stably, and places them one below the other. Locked ones sort by their hidden names.
    static void Arrange(List& tiles, Core::SortMode mode, const RowSpacing& spacing);

    void Init(const Core::CreatureData& creatureData);
    void UpdateVisuals();

    const Core::CreatureData& CreatureData() const { return m_creatureData; }
    bool IsUnlocked() const { return m_isUnlocked; }
    const std::string& NameString() const { return m_nameString; }

private:
    Core::CreatureData m_creatureData;
    bool m_isUnlocked = false;
    std::string m_nameString;

    Engine::Ref<CustomText> m_CreatureNameText;
    Engine::Ref<CustomText> m_CreatureNumberText;
    Engine::Ref<Engine::Image> m_CreatureImage;
    Engine::Ref<Engine::Object> m_LockedMarker;
    Engine::LocalizedText m_LockedString;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
