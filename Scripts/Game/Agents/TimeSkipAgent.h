#pragma once

#include <memory>
#include <vector>

#include "Scripts/Core/Enums/TimeSkipLength.h"
#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// The shop's time skips. Each is free while the player holds tokens of its length, and otherwise costs premium
/// currency. The time-skip dialog performs the skip itself.
class TimeSkipAgent final : public Agent {
public:
    /// The offer of one length.
    class TimeSkipEntry {
    public:
        Signal<> OnChange{true};

        TimeSkipEntry(TimeSkipAgent& agent, Core::TimeSkipLength type, int price)
            : m_agent(&agent), m_type(type), m_price(price) {}

        Core::TimeSkipLength Type() const { return m_type; }
        int FreeUses() const;
        bool IsFree() const { return FreeUses() > 0; }
        int Cost() const { return IsFree() ? 0 : m_price; }
        bool CanAfford() const;

        /// Takes a token or the price; false if the player has neither.
        bool Buy();
        void Update(bool ignoreUpdates) const;

    private:
        Engine::Ref<TimeSkipAgent> m_agent;
        Core::TimeSkipLength m_type;
        int m_price;
    };

    explicit TimeSkipAgent(Action onAgentInit = {}, Action onAgentChange = {});

    /// The player has not yet used up the first tokens, and has none for a longer skip. Fixed when the agent is made.
    bool IsNew() const { return m_isNew; }
    /// One for each length; empty until the prices are there.
    const std::vector<std::shared_ptr<TimeSkipEntry>>& TimeSkipEntries() const { return m_timeSkipEntries; }
    std::shared_ptr<TimeSkipEntry> GetEntryByType(Core::TimeSkipLength type) const;

    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    std::vector<std::shared_ptr<TimeSkipEntry>> m_timeSkipEntries;
    bool m_isNew;
};

} // namespace Velmora::Games::Tidelorn::Game
