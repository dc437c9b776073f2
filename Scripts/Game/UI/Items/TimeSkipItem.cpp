/*
 * Offers a time skip of one fixed length, either free or at a cost, and opens its dialog once
 * bought. The length set on the item selects the agent's entry in Init, and the entry's change
 * signal keeps price and free uses current. Both buttons lead to the same handler, as the entry
 * itself settles how the skip is paid.
 */
#include "Scripts/Game/UI/Items/TimeSkipItem.h"

#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(TimeSkipItem);

void TimeSkipItem::Describe(Engine::Fields<TimeSkipItem>& fields) {
    fields.Add("m_Icon", &TimeSkipItem::m_Icon);
    fields.Add("m_Text", &TimeSkipItem::m_Text);
    fields.Add("m_ButtonPay", &TimeSkipItem::m_ButtonPay);
    fields.Add("m_ButtonFreeWrapper", &TimeSkipItem::m_ButtonFreeWrapper);
    fields.Add("m_ButtonFree", &TimeSkipItem::m_ButtonFree);
    fields.Add("m_ButtonFreeCount", &TimeSkipItem::m_ButtonFreeCount);
    fields.Add("m_TimeSkipLength", &TimeSkipItem::m_TimeSkipLength);
}

void TimeSkipItem::OnStart() { m_Text->SetValue("value", ToUIString(m_TimeSkipLength)); }

void TimeSkipItem::OnEnable() {
    m_subscriptions.Add(m_ButtonPay->OnClick, {this, &TimeSkipItem::OnClick});
    m_subscriptions.Add(m_ButtonFree->OnClick, {this, &TimeSkipItem::OnClick});
}

void TimeSkipItem::Init(const TimeSkipAgent& agent) {
    m_agentEntry = agent.GetEntryByType(m_TimeSkipLength);
    // The agent may have no entry for this length; the item then ignores updates and clicks.
    if (m_agentEntry) m_agentEntry->OnChange.Subscribe({this, &TimeSkipItem::UpdateDisplay});
    UpdateDisplay();
}

void TimeSkipItem::UpdateDisplay() {
    if (!m_agentEntry) return;
    m_ButtonPay->GetObject().SetActive(!m_agentEntry->IsFree());
    m_ButtonPay->SetResourceCost(m_agentEntry->Cost());
    m_ButtonFreeWrapper->SetActive(m_agentEntry->IsFree());
    m_ButtonFreeCount->SetValue("value", m_agentEntry->FreeUses());
}

void TimeSkipItem::OnClick() {
    if (!m_agentEntry) return;
    TapGuard::Hold tap = m_taps.Accept();
    // The tap is accepted before Buy is called, so a refused tap never reaches the purchase. A
    // failed purchase opens no dialog.
    if (!tap || !m_agentEntry->Buy()) return;
    IModal& dialog = ModalManager::Instance()->ShowTimeSkipModal(m_TimeSkipLength, true, {});
    // Moving the hold into the close handler lets it outlive this method; it is released when the
    // dialog closes.
    dialog.OnClose({this, [tap = std::move(tap)]() mutable { tap.Release(); }});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
