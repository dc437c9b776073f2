/*
 * Draws one season pass step in its current state and claims its rewards. A click only asks the
 * entry to claim; the entry's claimed signal brings the rewards back, and the handler then redraws
 * the step and opens the reward dialog. Init and OnEnable share the subscribing, so that it works
 * whichever of them comes first.
 */
#include "Scripts/Game/UI/Items/SeasonpassItem.h"

#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/RewardControlLG.h"
#include "Scripts/Game/UI/Helper/FindPicture.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(SeasonpassItem);

void SeasonpassItem::Describe(Engine::Fields<SeasonpassItem>& fields) {
    fields.Add("m_ClaimButton", &SeasonpassItem::m_ClaimButton);
    fields.Add("m_ClaimedButton", &SeasonpassItem::m_ClaimedButton);
    fields.Add("m_Placeholder", &SeasonpassItem::m_Placeholder);
    fields.Add("m_RewardControl", &SeasonpassItem::m_RewardControl);
    fields.Add("m_Number", &SeasonpassItem::m_Number);
    fields.Add("m_ActiveBox", &SeasonpassItem::m_ActiveBox);
    fields.Add("m_Crown", &SeasonpassItem::m_Crown);
    fields.Add("m_CrownRect", &SeasonpassItem::m_CrownRect);
    fields.Add("m_CrownBronze", &SeasonpassItem::m_CrownBronze);
    fields.Add("m_CrownSilver", &SeasonpassItem::m_CrownSilver);
    fields.Add("m_CrownGold", &SeasonpassItem::m_CrownGold);
}

void SeasonpassItem::Init(std::shared_ptr<SeasonPassEntry> seasonpass) {
    m_subscriptions.Clear();
    m_seasonpass = std::move(seasonpass);
    // If the behaviour is not running yet, its own OnEnable subscribes later; calling it here
    // regardless would add the handlers twice.
    if (IsRunning()) OnEnable();
    UpdateVisuals();
}

void SeasonpassItem::OnEnable() {
    if (!m_seasonpass) return;
    m_subscriptions.Add(m_seasonpass->OnChange, {this, &SeasonpassItem::UpdateVisuals});
    m_subscriptions.Add(m_seasonpass->OnClaimed, {this, &SeasonpassItem::OnClaimed});
    m_subscriptions.Add(m_ClaimButton->OnClick, {this, &SeasonpassItem::Claim});
}

void SeasonpassItem::UpdateVisuals() {
    const SeasonPassEntry& step = *m_seasonpass;
    // Claimed is tested in all three lines and wins over unlocked, so exactly one of placeholder,
    // claim button and claimed mark is active.
    m_Placeholder->SetActive(!step.IsUnlocked() && !step.IsClaimed());
    m_ClaimButton->GetObject().SetActive(step.IsUnlocked() && !step.IsClaimed());
    m_ClaimedButton->SetActive(step.IsClaimed());
    // The tile has room for one reward and shows the first, or a default one if the step has none;
    // the dialog after claiming receives the whole list.
    m_RewardControl->SetReward(step.Rewards().empty() ? Core::Reward{} : step.Rewards().front());
    // The index counts from zero and the label from one: index 0 reads 1.
    m_Number->SetValue("value", step.Index() + 1);
    m_ActiveBox->SetActive(step.IsUnlocked());
    m_CrownRect->SetActive(step.IsGold() || step.IsSilver() || step.IsBronze());
    // Gold goes before silver, and silver before bronze. Bronze is also the fallback for a step
    // without a crown, which does not show because the crown's object is inactive then.
    m_Crown->SetSprite(step.IsGold() ? m_CrownGold : step.IsSilver() ? m_CrownSilver : m_CrownBronze);
}

void SeasonpassItem::Claim() { m_seasonpass->Claim(); }

void SeasonpassItem::OnClaimed(const std::vector<Core::Reward>& rewards) {
    UpdateVisuals();
    const Engine::Sprite icon = FindPicture(&SpriteStore::GetEventIcon, GameManager::Instance()->EventName());
    ModalManager::Instance()->ShowRewardModal(rewards, icon, true);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
