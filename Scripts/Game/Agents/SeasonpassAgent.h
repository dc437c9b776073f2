#pragma once

#include <memory>
#include <vector>

#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// The season pass of one event. Step k opens with the event's k-th creature, and pays once, in the event's mode.
class SeasonpassAgent final : public Agent {
public:
    /// One step of the pass.
    class SeasonPassEntry : public std::enable_shared_from_this<SeasonPassEntry> {
    public:
        Signal<> OnChange{true};
        /// The step has opened, or closed again.
        Signal<> OnUnlock{true};
        Signal<std::vector<Core::Reward>> OnClaimed{true};

        SeasonPassEntry(SeasonpassAgent& agent, const Core::EventData& eventData, int index);

        int Index() const { return m_index; }
        int CreatureId() const { return ToEventCreatureId(m_eventName, m_index + 1); }
        bool IsUnlocked() const { return m_isUnlocked; }
        bool IsClaimed() const;
        const std::vector<Core::Reward>& Rewards() const { return m_rewards; }
        /// Only the highest of a step's crowns counts.
        bool IsBronze() const { return m_dataItem.IsBronze(); }
        bool IsSilver() const { return m_dataItem.IsSilver(); }
        bool IsGold() const { return m_dataItem.IsGold(); }

        /// False, with nothing granted, for a step that is closed or claimed, or whose rewards cannot all be granted.
        bool Claim();
        void Update(bool ignoreUpdates);
        void ManualUpdate(bool ignoreUpdates) { Update(ignoreUpdates); }

    private:
        Engine::Ref<SeasonpassAgent> m_agent;
        Core::EventName m_eventName;
        int m_passLength;
        int m_index;
        Core::SeasonPassDataItem m_dataItem;
        std::vector<Core::Reward> m_rewards;
        bool m_isUnlocked = false;
    };

    /// The sender of both is the entry.
    Signal<std::vector<Core::Reward>> OnClaimed{true};
    Signal<std::shared_ptr<SeasonPassEntry>> OnUnlock{true};

    explicit SeasonpassAgent(Core::EventName eventName, Action onAgentInit = {}, Action onAgentChange = {});

    std::vector<std::shared_ptr<SeasonPassEntry>> SeasonPassEntries() const { return m_seasonPassEntries; }

    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    void UpdateEntries(bool ignoreUpdates) const;

    Core::EventName m_eventName;
    std::vector<std::shared_ptr<SeasonPassEntry>> m_seasonPassEntries;
};

} // namespace Velmora::Games::Tidelorn::Game
