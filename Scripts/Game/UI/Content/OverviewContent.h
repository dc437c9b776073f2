#pragma once

#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// The economy at a glance: the income and the bonuses of the mode being played, and the player's lifetime figures.
class OverviewContent final : public Content {
public:
    static void Describe(Engine::Fields<OverviewContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::Overview; }

    void UpdateOverview();

private:
    using Text = Engine::Ref<CustomText>;

    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { UpdateOverview(); }

    void ShowModifiers();
    void ShowStatistics();

    ORM::Subscriptions m_subscriptions;

    Text m_AFKEarnings;
    Text m_ModifierBase;
    Text m_ModifierEnergyFeed;
    Text m_ModifierEnergyAFK;
    Text m_ModifierUpgradeCost;
    Text m_ModifierRandomClickable;
    Text m_ModifierReset;
    Text m_ModifierResetPrice;
    Text m_StatisticsTotalClicks;
    Text m_StatisticsTotalResets;
    Text m_StatisticsTotalEvolutions;
    Text m_StatisticsTotalRandomClickables;
    Text m_StatisticsTotalEnergy;
    Text m_StatisticsTotalPermacoins;
    Text m_StatisticsTotalSeasoncoins;
    /// The rows about the ascend, which an event does not have. The list closes up over them.
    Engine::Ref<Engine::Object> m_EntryReset;
    Engine::Ref<Engine::Object> m_EntryResetPrice;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
