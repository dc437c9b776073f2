#include "Scripts/Game/UI/Items/AchievementItem.h"

#include "Scripts/Game/Agents/AchievementAgent.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ProgressBarControl.h"
#include "Scripts/Game/UI/Helper/FindPicture.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(AchievementItem);

void AchievementItem::Describe(Engine::Fields<AchievementItem>& fields) {
    fields.Add("m_Wrapper", &AchievementItem::m_Wrapper);
    fields.Add("m_Icon", &AchievementItem::m_Icon);
    fields.Add("m_Title", &AchievementItem::m_Title);
    fields.Add("m_Description", &AchievementItem::m_Description);
    fields.Add("m_ClaimedIcon", &AchievementItem::m_ClaimedIcon);
    fields.Add("m_RewardsWrapper", &AchievementItem::m_RewardsWrapper);
    fields.Add("m_Rewards", &AchievementItem::m_Rewards);
    fields.Add("m_ClaimButton", &AchievementItem::m_ClaimButton);
    fields.Add("m_ClaimButtonDisabled", &AchievementItem::m_ClaimButtonDisabled);
    fields.Add("m_ProgressBar", &AchievementItem::m_ProgressBar);
}

void AchievementItem::Init(std::shared_ptr<AchievementEntry> achievement) {
    m_subscriptions.Clear();
    m_achievement = std::move(achievement);
    if (IsRunning()) OnEnable();
    m_Icon->SetSprite(Icon());
    m_Title->SetText(m_achievement->Name());
    m_Description->SetText(m_achievement->Description());
    UpdateVisuals();
}

bool AchievementItem::IsHidden() const { return m_achievement->IsHidden(); }

void AchievementItem::OnEnable() {
    if (!m_achievement) return;
    m_subscriptions.Add(m_achievement->OnChange, {this, &AchievementItem::UpdateVisuals});
    m_subscriptions.Add(m_achievement->OnClaimed, {this, &AchievementItem::OnClaimed});
    m_subscriptions.Add(m_ClaimButton->OnClick, {this, &AchievementItem::Claim});
}

void AchievementItem::UpdateVisuals() {
    const AchievementEntry& entry = *m_achievement;
    const bool isClaimed = entry.IsClaimed();
    const bool isUnderWay = !isClaimed && !entry.IsUnlocked();
    m_Wrapper->SetActive(!entry.IsHidden());
    m_ProgressBar->SetMaxValue(static_cast<float>(entry.ProgressMax()));
    m_ProgressBar->SetValue(static_cast<float>(entry.Progress()));
    m_ClaimedIcon->SetActive(isClaimed);
    m_RewardsWrapper->SetActive(!isClaimed);
    if (!isClaimed) m_Rewards->SetValue("value", Core::Reward::ToIconString(entry.Rewards()));
    m_ClaimButton->GetObject().SetActive(!isClaimed && entry.IsUnlocked());
    m_ClaimButtonDisabled->GetObject().SetActive(isUnderWay && !entry.HasProgress());
    m_ProgressBar->GetObject().SetActive(isUnderWay && entry.HasProgress());
}

void AchievementItem::Claim() { m_achievement->Claim(GameManager::CurrentMode()); }

void AchievementItem::OnClaimed() {
    UpdateVisuals();
    ModalManager::Instance()->ShowRewardModal(m_achievement->Rewards(), Icon(), true);
}

Engine::Sprite AchievementItem::Icon() const {
    return FindPicture(&SpriteStore::GetAchievementIcon, m_achievement->Id());
}

} // namespace Velmora::Games::Tidelorn::Game::UI
