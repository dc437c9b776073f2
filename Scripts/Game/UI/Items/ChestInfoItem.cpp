#include "Scripts/Game/UI/Items/ChestInfoItem.h"

#include "Engine/UI/Image.h"
#include "Scripts/Core/Extensions/DateTimeExtensions.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ChestInfoItem);

void ChestInfoItem::Describe(Engine::Fields<ChestInfoItem>& fields) {
    fields.Add("m_ChestType", &ChestInfoItem::m_ChestType);
    fields.Add("m_Timer", &ChestInfoItem::m_Timer);
    fields.Add("m_ChestImage", &ChestInfoItem::m_ChestImage);
    fields.Add("m_TokenText", &ChestInfoItem::m_TokenText);
    fields.Add("m_LockedIcon", &ChestInfoItem::m_LockedIcon);
    fields.Add("m_DisabledColor", &ChestInfoItem::m_DisabledColor);
}

void ChestInfoItem::UpdateDisplay(const LoginRewardAgent& agent) {
    UpdateState(agent);
    UpdateTokens();
    UpdateTimer();
}

void ChestInfoItem::UpdateState(const LoginRewardAgent& agent) {
    const bool isOnCooldown = LoginRewardAgent::IsChestOnCooldown(m_ChestType);
    m_isOpenable = agent.CurrentLootboxType() == m_ChestType;
    m_Timer->GetObject().SetActive(isOnCooldown && !m_isOpenable);
    m_LockedIcon->SetActive(!isOnCooldown && !m_isOpenable);
    m_ChestImage->SetTint(m_isOpenable ? Engine::Color{1, 1, 1, 1} : m_DisabledColor);
}

void ChestInfoItem::UpdateTokens() {
    m_TokenAmount = LoginRewardAgent::Tokens(m_ChestType);
    m_TokenText->SetValue("value", m_TokenAmount);
}

void ChestInfoItem::UpdateTimer() {
    m_Timer->SetValue("value", Core::GetDifferenceAsString(LoginRewardAgent::NextTime(m_ChestType)));
}

void ChestInfoItem::OnPointerClick(const Engine::PointerEvent&) {
    if (!IsClickable()) return PlaySound(SoundName::UI_DisabledClick);
    PlaySound(SoundName::UI_BasicClick);
    OnClick.Invoke(this, m_ChestType);
    CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
