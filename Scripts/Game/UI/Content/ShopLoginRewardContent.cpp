/*
 * Shows the login chest, either ready to claim or counting down to the next one, and carries a
 * claim through to its reward. The agent holds the state and calls UpdateLoginReward back; a timer
 * refreshes the clocks each second. A tap takes a hold from m_taps, which travels through the
 * agent's callback and, if a chest was opened, the closing of the reward modal to EndClaim. While
 * the hold lasts the buttons are disabled and further taps are turned away.
 */
#include "Scripts/Game/UI/Content/ShopLoginRewardContent.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Core/Extensions/DateTimeExtensions.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Controls/RewardControl.h"
#include "Scripts/Game/UI/Items/ChestInfoItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::LootboxType;

namespace {

template <class T>
T ByChest(LootboxType chest, const T& bronze, const T& silver, const T& gold) {
    // Types other than gold and silver get the bronze value.
    if (chest == LootboxType::Gold) return gold;
    return chest == LootboxType::Silver ? silver : bronze;
}

} // namespace

ENGINE_BEHAVIOUR(ShopLoginRewardContent);

void ShopLoginRewardContent::Describe(Engine::Fields<ShopLoginRewardContent>& fields) {
    fields.Add("m_RewardTemplate", &ShopLoginRewardContent::m_RewardTemplate);
    fields.Add("m_ReadyContainer", &ShopLoginRewardContent::m_ReadyContainer);
    fields.Add("m_ReadyChestImage", &ShopLoginRewardContent::m_ReadyChestImage);
    fields.Add("m_ReadyLabel", &ShopLoginRewardContent::m_ReadyLabel);
    fields.Add("m_ReadyRewardContainer", &ShopLoginRewardContent::m_ReadyRewardContainer);
    fields.Add("m_ReadyButtonFree", &ShopLoginRewardContent::m_ReadyButtonFree);
    fields.Add("m_ReadyButtonAd", &ShopLoginRewardContent::m_ReadyButtonAd);
    fields.Add("m_ReadyButtonResource", &ShopLoginRewardContent::m_ReadyButtonResource);
    fields.Add("m_TimerContainer", &ShopLoginRewardContent::m_TimerContainer);
    fields.Add("m_TimerChestImage", &ShopLoginRewardContent::m_TimerChestImage);
    fields.Add("m_TimerText", &ShopLoginRewardContent::m_TimerText);
    fields.Add("m_InfoPanel", &ShopLoginRewardContent::m_InfoPanel);
    fields.Add("m_ChestInfoItems", &ShopLoginRewardContent::m_ChestInfoItems);
    fields.Add("m_ChestBronze", &ShopLoginRewardContent::m_ChestBronze);
    fields.Add("m_ChestSilver", &ShopLoginRewardContent::m_ChestSilver);
    fields.Add("m_ChestGold", &ShopLoginRewardContent::m_ChestGold);
    fields.Add("m_BronzeChestModel", &ShopLoginRewardContent::m_BronzeChestModel);
    fields.Add("m_SilverChestModel", &ShopLoginRewardContent::m_SilverChestModel);
    fields.Add("m_GoldChestModel", &ShopLoginRewardContent::m_GoldChestModel);
}

void ShopLoginRewardContent::OnStart() {
    const Engine::Action update(this, &ShopLoginRewardContent::UpdateLoginReward);
    m_LoginRewardAgent.emplace(update, update);
    // EndClaim redraws the buttons itself; this covers a hold that m_taps reports as dropped.
    m_taps.OnDropped({this, &ShopLoginRewardContent::UpdateButtons});
    m_countdown.Repeat(1, {this, &ShopLoginRewardContent::OnSecond}, Engine::TimeBase::Real);
}

void ShopLoginRewardContent::OnEnable() {
    // The buttons and the chest tiles share one handler: Claim does not ask which was tapped and
    // leaves the kind of claim to the agent.
    const auto claimOn = [this](auto& signal) { m_subscriptions.Add(signal, {this, &ShopLoginRewardContent::Claim}); };
    claimOn(m_ReadyButtonFree->OnClick);
    claimOn(m_ReadyButtonAd->OnClick);
    claimOn(m_ReadyButtonResource->OnClick);
    for (const auto& tile : m_ChestInfoItems) claimOn(tile->OnClick);
}

void ShopLoginRewardContent::UpdateLoginReward() {
    const LoginRewardAgent& agent = *m_LoginRewardAgent;
    m_ReadyContainer->SetActive(agent.IsReady());
    m_TimerContainer->SetActive(!agent.IsReady());

    const bool hasAllChests = Core::GameState::Unlocks().IsShopUnlocked();
    // Visibility and input are switched together, so that the transparent panel does not catch
    // taps.
    m_InfoPanel->SetAlpha(hasAllChests ? 1.0f : 0.0f);
    m_InfoPanel->SetTakesInput(hasAllChests);

    if (agent.IsReady()) {
        ShowReadyChest();
    } else {
        // While waiting, the picture is of the chest to come, not of the current one.
        m_TimerChestImage->SetSprite(PictureOf(agent.NextLootboxType()));
    }
    UpdateTimers();
}

void ShopLoginRewardContent::ShowReadyChest() {
    const LoginRewardAgent& agent = *m_LoginRewardAgent;
    m_ReadyChestImage->SetSprite(PictureOf(agent.CurrentLootboxType()));
    m_ReadyLabel->SetText(agent.CurrentLootboxName());

    // This can run more than once for the same chest, so the earlier rewards are removed before
    // new ones are added.
    m_ReadyRewardContainer->DestroyChildren();
    for (const Core::Reward& reward : agent.CurrentLootboxRewards()) {
        m_RewardTemplate.Instantiate<RewardControl>(m_ReadyRewardContainer.Get()).Init(reward, true, false);
    }

    m_ReadyButtonFree->GetObject().SetActive(agent.IsFree());
    m_ReadyButtonAd->GetObject().SetActive(agent.IsAd());
    m_ReadyButtonResource->GetObject().SetActive(agent.IsPaid());
    if (agent.IsPaid()) m_ReadyButtonResource->SetResourceCost(agent.CurrentLootboxCost());
    UpdateButtons();
}

void ShopLoginRewardContent::UpdateButtons() {
    m_ReadyButtonFree->SetIsDisabled(m_taps.IsBusy());
    m_ReadyButtonAd->SetIsDisabled(m_taps.IsBusy());
    // A paid chest needs one thing more: even with no claim under way, its button is disabled if
    // the player cannot afford it.
    m_ReadyButtonResource->SetIsDisabled(m_taps.IsBusy() || !m_LoginRewardAgent->CanAfford());
}

void ShopLoginRewardContent::OnSecond() {
    // An outdated agent is left alone during a claim, so that this tick does not change the chest
    // under it. The clocks go on, and a tick after the claim does the update.
    if (m_LoginRewardAgent->IsOutOfDate() && !m_taps.IsBusy()) {
        m_LoginRewardAgent->Update(false);
    } else {
        UpdateTimers();
    }
}

void ShopLoginRewardContent::UpdateTimers() {
    const LoginRewardAgent& agent = *m_LoginRewardAgent;
    for (const auto& tile : m_ChestInfoItems) tile->UpdateDisplay(agent);
    m_TimerText->SetValue("value", Core::GetDifferenceAsString(agent.NextLoginBonusTime()));
}

void ShopLoginRewardContent::Claim() {
    // OnEnable connects the taps, but OnStart makes the agent, so a tap may find none.
    if (!m_LoginRewardAgent) return;
    TapGuard::Hold tap = m_taps.Accept();
    if (!tap) return;
    // Has to follow Accept, since the buttons read IsBusy from m_taps.
    UpdateButtons();
    // The hold moves into the callback to outlive this method. A null result means that there is
    // no chest to show, and the claim ends at once; otherwise OnOpen takes the hold over.
    m_LoginRewardAgent->Claim({this, [this, tap = std::move(tap)](const LootEventArgs* opened) mutable {
                                   opened ? OnOpen(*opened, std::move(tap)) : EndClaim(tap);
                               }});
}

void ShopLoginRewardContent::OnOpen(const LootEventArgs& opened, TapGuard::Hold tap) {
    const auto model = ByChest(opened.LootboxData.Type(), m_BronzeChestModel, m_SilverChestModel, m_GoldChestModel);
    // The hold now waits for the modal to close, so the buttons stay disabled while the rewards
    // are on show.
    ModalManager::Instance()
        ->ShowRewardModal(opened.Rewards, model, false)
        .OnClose({this, [this, tap = std::move(tap)]() mutable { EndClaim(tap); }});
}

void ShopLoginRewardContent::EndClaim(TapGuard::Hold& tap) {
    // Released first, or UpdateButtons would still find m_taps busy.
    tap.Release();
    UpdateButtons();
}

Engine::Sprite ShopLoginRewardContent::PictureOf(LootboxType chest) const {
    return ByChest(chest, m_ChestBronze, m_ChestSilver, m_ChestGold);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
