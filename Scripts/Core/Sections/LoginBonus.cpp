/*
 * Stores when each daily chest was last opened and how many tokens it has. FieldsOf maps a chest
 * type to its two members, and the four methods by chest read or write through that mapping. Both
 * writers force the save.
 */
#include "Scripts/Core/Sections/LoginBonus.h"

#include <algorithm>

#include "Engine/Core/Exception.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void LoginBonus::Describe(Engine::Fields<LoginBonus>& fields) {
    fields.Add("m_LastOpenedBronze", &LoginBonus::m_LastOpenedBronze);
    fields.Add("m_LastOpenedSilver", &LoginBonus::m_LastOpenedSilver);
    fields.Add("m_LastOpenedGold", &LoginBonus::m_LastOpenedGold);
    fields.Add("m_BronzeToken", &LoginBonus::m_BronzeToken);
    fields.Add("m_SilverToken", &LoginBonus::m_SilverToken);
    fields.Add("m_GoldToken", &LoginBonus::m_GoldToken);
}

void LoginBonus::WriteToGameState() { GameState::Install(*this); }

// Bronze, for example, gives m_LastOpenedBronze and m_BronzeToken. Any other type throws here,
// before a caller has read or stored anything, so a wrong type cannot touch another chest's
// values.
LoginBonus::ChestFields LoginBonus::FieldsOf(LootboxType chest) {
    switch (chest) {
        case LootboxType::Bronze: return {&LoginBonus::m_LastOpenedBronze, &LoginBonus::m_BronzeToken};
        case LootboxType::Silver: return {&LoginBonus::m_LastOpenedSilver, &LoginBonus::m_SilverToken};
        case LootboxType::Gold: return {&LoginBonus::m_LastOpenedGold, &LoginBonus::m_GoldToken};
        default: throw Engine::ArgumentError(Engine::NameOf(chest) + " is not a daily chest");
    }
}

Engine::DateTime LoginBonus::LastOpened(LootboxType chest) const { return this->*FieldsOf(chest).lastOpened; }

// The member access binds tighter than the ->* operator, so the field is looked up first and then
// applied to this object.
void LoginBonus::SetLastOpened(LootboxType chest, Engine::DateTime time) {
    SetForced(this->*FieldsOf(chest).lastOpened, SerializableDateTime(time));
}

int LoginBonus::Tokens(LootboxType chest) const { return this->*FieldsOf(chest).tokens; }

// A count of -2 is stored as 0, so spending more than is held cannot leave a debt.
void LoginBonus::SetTokens(LootboxType chest, int count) {
    SetForced(this->*FieldsOf(chest).tokens, std::max(count, 0));
}

} // namespace Velmora::Games::Tidelorn::Core
