/*
 * Shows the player's seasoncoin level as a multiplier, a ladder of six neighbouring levels and a
 * progress bar. UpdateDisplay works everything out anew from the current amount; it runs once at
 * the start and then on every change reported while the dialog is enabled.
 */
#include "Scripts/Game/UI/Modals/DNAModal.h"

#include "Scripts/Game/Helpers/SeasoncoinHelper.h"
#include "Scripts/Game/Manager/ResourceManager.h"
#include "Scripts/Game/UI/Controls/ProgressBarControl.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(DNAModal);

void DNAModal::Describe(Engine::Fields<DNAModal>& fields) {
    fields.Add("m_LableText", &DNAModal::m_TitleText);
    fields.Add("m_ModifierLabel", &DNAModal::m_ModifierLabel);
    fields.Add("m_ProgressBar", &DNAModal::m_ProgressBar);
    fields.Add("m_Text01", &DNAModal::m_Text01);
    fields.Add("m_Text02", &DNAModal::m_Text02);
    fields.Add("m_Text03", &DNAModal::m_Text03);
    fields.Add("m_Text04", &DNAModal::m_Text04);
    fields.Add("m_Text05", &DNAModal::m_Text05);
    fields.Add("m_Text06", &DNAModal::m_Text06);
    fields.Add("m_Text01Transform", &DNAModal::m_Text01Transform);
    fields.Add("m_Text02Transform", &DNAModal::m_Text02Transform);
    fields.Add("m_Text03Transform", &DNAModal::m_Text03Transform);
    fields.Add("m_Text04Transform", &DNAModal::m_Text04Transform);
    fields.Add("m_Text05Transform", &DNAModal::m_Text05Transform);
    fields.Add("m_Text06Transform", &DNAModal::m_Text06Transform);
}

// The event tells only of changes, so the first display comes from OnStart.
void DNAModal::OnEnable() { ResourceManager::OnSeasoncoinChange.Subscribe({this, &DNAModal::UpdateDisplay}); }

// Names the same object and method as the subscription in OnEnable, so the two must be changed
// together.
void DNAModal::OnDisable() { ResourceManager::OnSeasoncoinChange.Unsubscribe({this, &DNAModal::UpdateDisplay}); }

void DNAModal::UpdateDisplay() {
    using namespace SeasoncoinHelper;
    // Read once, so that the level, the ladder and the bar all describe the same amount.
    const Numbers::HugeNumber seasoncoin = ResourceManager::Instance()->Seasoncoin().Amount();
    const int level = GetLevel(seasoncoin);

    m_ModifierLabel->SetValue("value", GetModifierFromLevel(level));
    const std::pair<CustomText&, Engine::Object&> ladder[] = {
        {*m_Text01, *m_Text01Transform}, {*m_Text02, *m_Text02Transform}, {*m_Text03, *m_Text03Transform},
        {*m_Text04, *m_Text04Transform}, {*m_Text05, *m_Text05Transform}, {*m_Text06, *m_Text06Transform}};
    // The rows run from level - 2 to level + 3. At level 1 the rungs are -1 to 4, so the first row
    // is hidden; from level 2 on all six show. The array's order therefore has to follow the order
    // of the rows.
    for (int rung = level - 2; const auto& [text, row] : ladder) {
        row.SetActive(rung >= 0);
        text.SetValue("value", fmt::format("x{}", GetModifierFromLevel(rung)));
        ++rung;
    }
    m_ProgressBar->SetMaxValue(COINS_PER_LEVEL);
    m_ProgressBar->SetValue(static_cast<float>(GetCurrentXP(seasoncoin)));
}

} // namespace Velmora::Games::Tidelorn::Game::UI
