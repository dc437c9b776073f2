/*
 * Offers the daily chests' opening times and tokens in two ways: by a named method for each chest,
 * and by chest type. Both ways reach the same six fields, so they cannot disagree. Each setter
 * forces its save instead of waiting for the next batch.
 */
#pragma once

#include "Scripts/Core/Enums/LootboxType.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// When each daily chest was last opened, and the tokens that open one for free.
class LoginBonus final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::LoginBonus;

    static void Describe(Engine::Fields<LoginBonus>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    Engine::DateTime LastOpenedBronze() const { return m_LastOpenedBronze; }
    // The time setters by name write their field directly, with the same forced save as
    // SetLastOpened.
    void SetLastOpenedBronze(Engine::DateTime value) { SetForced(m_LastOpenedBronze, SerializableDateTime(value)); }
    Engine::DateTime LastOpenedSilver() const { return m_LastOpenedSilver; }
    void SetLastOpenedSilver(Engine::DateTime value) { SetForced(m_LastOpenedSilver, SerializableDateTime(value)); }
    Engine::DateTime LastOpenedGold() const { return m_LastOpenedGold; }
    void SetLastOpenedGold(Engine::DateTime value) { SetForced(m_LastOpenedGold, SerializableDateTime(value)); }

    int BronzeToken() const { return m_BronzeToken; }
    // Goes through SetTokens, so that the lower bound of zero also holds for the setters by name.
    void SetBronzeToken(int value) { SetTokens(LootboxType::Bronze, value); }
    int SilverToken() const { return m_SilverToken; }
    void SetSilverToken(int value) { SetTokens(LootboxType::Silver, value); }
    int GoldToken() const { return m_GoldToken; }
    void SetGoldToken(int value) { SetTokens(LootboxType::Gold, value); }

    /// The same values by chest. These throw for a type that is not a daily chest.
    Engine::DateTime LastOpened(LootboxType chest) const;
    // The time is stored as given: it is not compared with the one already there, so an earlier
    // time replaces a later one.
    void SetLastOpened(LootboxType chest, Engine::DateTime time);
    int Tokens(LootboxType chest) const;
    /// Stores at least zero.
    void SetTokens(LootboxType chest, int count);

private:
    // The pair of members that belong to one chest. They are pointers to members, not to an
    // object's data, so they must be applied to a LoginBonus to read or write a value.
    struct ChestFields {
        SerializableDateTime LoginBonus::* lastOpened;
        int LoginBonus::* tokens;
    };
    // Static, since the mapping depends on the chest type alone. This lets the const readers and
    // the writers share it.
    static ChestFields FieldsOf(LootboxType chest);

    SerializableDateTime m_LastOpenedBronze;
    SerializableDateTime m_LastOpenedSilver;
    SerializableDateTime m_LastOpenedGold;
    int m_BronzeToken = 0;
    int m_SilverToken = 0;
    int m_GoldToken = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
