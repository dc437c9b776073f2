#pragma once

#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"

namespace Velmora::Games::Tidelorn::Core {

struct BundleData;
struct EventData;

/// A shop bundle that has been offered to the player: when, whether it was bought, and how many of its daily
/// rewards were claimed.
class Bundle final : public GameStateContentItemBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Bundle;

    Bundle() = default;
    Bundle(int id, Engine::DateTime unlockTime) : m_Id(id), m_UnlockTime(unlockTime) {}

    static void Describe(Engine::Fields<Bundle>& fields);
    GameStateOption Option() const override { return OPTION; }

    int Id() const { return m_Id; }
    void SetId(int value) { Set(m_Id, value); }
    Engine::DateTime UnlockTime() const { return m_UnlockTime; }
    void SetUnlockTime(Engine::DateTime value) { Set(m_UnlockTime, SerializableDateTime(value)); }
    Engine::DateTime BuyTime() const { return m_BuyTime; }
    void SetBuyTime(Engine::DateTime value) { SetForced(m_BuyTime, SerializableDateTime(value)); }
    Engine::DateTime LastClaimTime() const { return m_LastClaimTime; }
    void SetLastClaimTime(Engine::DateTime value) { SetForced(m_LastClaimTime, SerializableDateTime(value)); }
    int ClaimedDelayed() const { return m_ClaimedDelayed; }
    void SetClaimedDelayed(int value) { SetForced(m_ClaimedDelayed, value); }

    bool IsBaught() const { return m_BuyTime.IsSet(); }
    /// The end of the current event for a bundle that belongs to one, else the end of the offer's days.
    Engine::DateTime GetDeadline(const BundleData& data, const EventData& event) const;
    bool IsBuyable(const BundleData& data, const EventData& event) const;
    /// Records that one more daily reward was claimed.
    void Reclaim();

private:
    int m_Id = 0;
    SerializableDateTime m_UnlockTime;
    SerializableDateTime m_BuyTime;
    SerializableDateTime m_LastClaimTime;
    int m_ClaimedDelayed = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
