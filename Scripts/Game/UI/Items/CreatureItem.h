/*
 * Declares the row that ties one creature entry to its icon, texts, progress bar and two upgrade
 * buttons. The entry and the subscriptions belong together: the handlers use the entry, and are
 * added on enable and dropped on disable.
 */
#pragma once

#include "Scripts/Game/Agents/CreatureEntry.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Controls/ProgressBarControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// One row of the creature screen: a creature left behind, its feeding, and the button for its next food levels.
class CreatureItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<CreatureItem>& fields);

    void Init(std::shared_ptr<CreatureEntry> entry);
    // Needs a bound entry, since the batch size, and with it cost and gain, is read from it again.
    void OnBuyModeChanged() { UpdateUpgradeButton(); }

private:
    // Listens again after a disable, but does not redraw what changed in between.
    void OnEnable() override { Listen(); }
    void OnDisable() override { m_subscriptions.Clear(); }

    void Listen();
    void OnChange(const std::shared_ptr<Core::Creature>& creature);
    void UpdateVisuals();
    void UpdateUpgradeButton();
    std::string DescribeGain() const;

    // Null until Init; Listen is the one method that checks for this.
    std::shared_ptr<CreatureEntry> m_creature;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<CustomText> m_NameText;
    Engine::Ref<CustomText> m_LevelText;
    Engine::Ref<ProgressBarControl> m_ProgressBar;
    Engine::Ref<ButtonResourceControl> m_UpgradeButton;
    Engine::Ref<ButtonControl> m_UpgradeMaxButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
