/*
 * Ties a creature's object to its species data, and passes a bite on to the controller. Initialize
 * must run before the rest is used.
 */
#include "Scripts/Game/CoreElements/CreatureInfo.h"

#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/CoreElements/CreatureController.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

ENGINE_BEHAVIOUR(CreatureInfo);

const CreatureModel& CreatureInfo::ModelOf(const CreatureData& data) {
    // A null model and one of another type both end up as null here, and so give the same error.
    const auto* model = dynamic_cast<const CreatureModel*>(data.Model());
    if (!model) throw InvalidOperationError(fmt::format("Creature {} has no model.", data.Id()));
    return *model;
}

void CreatureInfo::Initialize(const CreatureData& data, CreatureController& controller) {
    m_data = data;
    m_controller = &controller;
}

std::shared_ptr<Core::Creature> CreatureInfo::Creature() const { return FindById(GameState::Creatures(), Id()); }

std::optional<Numbers::Resource> CreatureInfo::Food() const {
    if (m_data.FoodTable().empty()) return std::nullopt;
    const auto saved = Creature();
    // A species without a saved record, or a level without a row, still gives a result; only an
    // empty table gives nothing.
    return OrZeroRow(saved ? FindRow(m_data.FoodTable(), saved->FoodLevel(), &CreatureFoodTable::Level) : nullptr)
        .Food();
}

void CreatureInfo::BeEaten(CreatureMouth& source) { m_controller->BeEaten(source); }

} // namespace Velmora::Games::Tidelorn::Game
