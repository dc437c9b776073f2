/*
 * Shows one creature's food level, feeding progress and next upgrade, and passes button clicks on
 * to its entry. Init binds an entry and draws the row; after that, change signals from the entry
 * redraw it, and a change of buy mode redraws the button alone. Both update methods use the entry
 * without checking it, so Init has to come before them.
 */
#include "Scripts/Game/UI/Items/CreatureItem.h"

#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Sections/Creature.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/EnergyGenerator.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::ResourceExtensions::ToStringSync;

ENGINE_BEHAVIOUR(CreatureItem);

void CreatureItem::Describe(Engine::Fields<CreatureItem>& fields) {
    fields.Add("m_Icon", &CreatureItem::m_Icon);
    fields.Add("m_NameText", &CreatureItem::m_NameText);
    fields.Add("m_LevelText", &CreatureItem::m_LevelText);
    fields.Add("m_ProgressBar", &CreatureItem::m_ProgressBar);
    fields.Add("m_UpgradeButton", &CreatureItem::m_UpgradeButton);
    fields.Add("m_UpgradeMaxButton", &CreatureItem::m_UpgradeMaxButton);
}

void CreatureItem::Init(std::shared_ptr<CreatureEntry> entry) {
    ThreadHelper::MainThread();
    // Drops the handlers tied to the former entry before it is replaced, so that a reused row does
    // not react to its old creature.
    m_subscriptions.Clear();
    m_creature = std::move(entry);
    Listen();
    m_Icon->SetSprite(m_creature->CreatureSprite());
    m_NameText->SetText(m_creature->CreatureName());
    UpdateVisuals();
    UpdateUpgradeButton();
}

void CreatureItem::Listen() {
    // The row can be enabled before Init has given it an entry; there is nothing to listen to
    // then.
    if (!m_creature) return;
    m_subscriptions.Add(m_creature->OnChange, {this, &CreatureItem::OnChange});
    m_subscriptions.Add(m_UpgradeButton->OnClick, {this, [this] { m_creature->LevelUpFood(); }});
}

void CreatureItem::OnChange(const std::shared_ptr<Core::Creature>& creature) {
    // The signal hands over a creature, which is compared by id so that a change to another one
    // does not redraw this row.
    if (creature->Id() != m_creature->CreatureId()) return;
    UpdateVisuals();
    UpdateUpgradeButton();
}

void CreatureItem::UpdateVisuals() {
    ThreadHelper::MainThread();
    // Once a cycle is no longer than the bar's tolerance, the amount is labelled as a rate with
    // "/s"; with a longer cycle the same number stands without it.
    const bool isSteady = m_creature->AutoSpeed() <= m_ProgressBar->TimeoutTolerance();
    m_LevelText->SetValue("value", m_creature->CreatureFoodLevel());
    m_ProgressBar->SetMaxValue(m_creature->AutoSpeed());
    m_ProgressBar->SetValue(EnergyGenerator::Instance()->GetProgress(m_creature->CreatureId()));
    m_ProgressBar->SetValue("value", ToStringSync(m_creature->FoodPerSecond()) + (isSteady ? "/s" : ""));
}

void CreatureItem::UpdateUpgradeButton() {
    ThreadHelper::MainThread();
    const bool isMax = m_creature->IsMaxFoodLevel();
    m_UpgradeButton->GetObject().SetActive(!isMax);
    m_UpgradeMaxButton->GetObject().SetActive(isMax);
    // At the top level only the max button is visible, so cost, affordability and gain are not
    // asked for.
    if (isMax) return;
    m_UpgradeButton->SetResourceCost(m_creature->FoodUpgradeCost());
    m_UpgradeButton->SetIsDisabled(!m_creature->CanAffordFoodUpgrade());
    m_UpgradeButton->SetValue("value", DescribeGain());
}

// Builds the gain text in one of three forms: more food per second, the fixed step into steady
// flow, or a shorter cycle. A batch of 5 appends " (5)", and a single level appends nothing.
std::string CreatureItem::DescribeGain() const {
    // The level after this one turns the feeding cycle into a steady flow.
    constexpr int LAST_CYCLING_LEVEL = 10;
    const int count = m_creature->FoodBuyCount();
    const std::string batch = count == 1 ? "" : fmt::format(" ({})", count);
    if (!m_creature->GenerateManually()) {
        return fmt::format("+{}/s{}", ToStringSync(m_creature->FoodPerSecondIncrease()), batch);
    }
    // This step has a fixed text that ignores the computed batch and speed gain; in MAX mode it
    // states a batch of one.
    if (m_creature->CreatureFoodLevel() == LAST_CYCLING_LEVEL) {
        return Core::GameState::Settings().BuyMode() == Core::BuyMode::MAX ? "- 0.1s (1)" : "- 0.1s";
    }
    // Rounds to tenths of a second: a gain of 0.26 becomes 2.6, then 3, and is shown as "- 0.3s".
    return fmt::format("- {}s{}", std::round(m_creature->FoodSpeedIncrease() * 10.0f) / 10.0f, batch);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
