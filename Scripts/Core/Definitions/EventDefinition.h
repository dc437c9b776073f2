#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// One step of a season pass. Of several crowns only the highest counts.
struct SeasonPassDataItem {
    SeasonPassDataItem() = default;
    SeasonPassDataItem(std::vector<Reward> rewards, bool isBronze, bool isSilver, bool isGold)
        : m_Rewards(std::move(rewards)), m_IsBronze(isBronze), m_IsSilver(isSilver), m_IsGold(isGold) {}

    static void Describe(Engine::Fields<SeasonPassDataItem>& fields);

    const std::vector<Reward>& Rewards() const { return m_Rewards; }
    bool IsBronze() const { return m_IsBronze && !m_IsSilver && !m_IsGold; }
    bool IsSilver() const { return m_IsSilver && !m_IsGold; }
    bool IsGold() const { return m_IsGold; }

private:
    std::vector<Reward> m_Rewards;
    bool m_IsBronze = false;
    bool m_IsSilver = false;
    bool m_IsGold = false;
};

/// An event that comes back every year on the same dates.
struct EventData {
    static void Describe(Engine::Fields<EventData>& fields);

    EventName Key() const { return m_Key; }
    const Engine::LocalizedText& Name() const { return m_Name; }
    Engine::Sprite Icon() const { return m_Icon; }
    Engine::Color Tint() const { return m_Tint; }
    const std::vector<SeasonPassDataItem>& SeasonPass() const { return m_SeasonPass; }

    Engine::DateTime StartTime() const;
    Engine::DateTime EndTime() const;
    /// The date itself if it lies in the year that began `tollerance` ago, else the same day of the present year.
    static Engine::DateTime GetRepeatingDateTime(Engine::DateTime date, Engine::TimeSpan tollerance);

private:
    EventName m_Key = EventName::None;
    Engine::LocalizedText m_Name;
    Engine::Sprite m_Icon;
    Engine::Color m_Tint;
    SerializableDateTime m_StartTime;
    SerializableDateTime m_EndTime;
    std::vector<SeasonPassDataItem> m_SeasonPass;
};

/// The yearly events.
class EventDefinition {
public:
    static void Describe(Engine::Fields<EventDefinition>& fields);

    const std::vector<EventData>& Events() const { return m_Events; }
    /// An all-zero record, with the key `None`, for an event that has no row.
    const EventData& operator[](EventName key) const;

private:
    std::vector<EventData> m_Events;
};

} // namespace Velmora::Games::Tidelorn::Core
