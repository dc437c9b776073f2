#pragma once

#include <optional>

#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core {
class Creature;
}

namespace Velmora::Games::Tidelorn::Game {

class CreatureController;
class CreatureModel;
class CreatureMouth;

/// Which species a background creature is.
class CreatureInfo final : public SuperBehaviour {
public:
    /// The species' model, from which live ones are made. Throws if it has none.
    static const CreatureModel& ModelOf(const Core::CreatureData& data);

    void Initialize(const Core::CreatureData& data, CreatureController& controller);

    const Core::CreatureData& Data() const { return m_data; }
    int Id() const { return m_data.Id(); }
    const Engine::LocalizedText& Name() const { return m_data.Name(); }
    Core::EventName Event() const { return m_data.Event(); }
    Engine::Sprite Sprite() const { return m_data.Sprite(); }
    const CreatureModel& Model() const { return ModelOf(m_data); }
    /// The player's record of the species, or null.
    std::shared_ptr<Core::Creature> Creature() const;
    /// At the food level that the player has bought for the species. Nothing if it has no food table.
    std::optional<Numbers::Resource> Food() const;

    void BeEaten(CreatureMouth& source);

private:
    Core::CreatureData m_data;
    Engine::Ref<CreatureController> m_controller;
};

} // namespace Velmora::Games::Tidelorn::Game
