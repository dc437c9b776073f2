/*
 * Shows the chosen option's text and opens the shared list on a tap. The list's choice comes back
 * through OnItemClicked, which stores the value and then fires OnValueChanged. Setting a value
 * from code updates the label without firing.
 */
#include "Scripts/Game/UI/Controls/DropdownControl.h"

#include "Scripts/Game/Effects/FeedbackHelper.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Controls/DropdownItem.h"
#include "Scripts/Game/UI/Controls/DropdownSelect.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(DropdownControl);

void DropdownOption::Describe(Engine::Fields<DropdownOption>& fields) {
    fields.Add("Text", &DropdownOption::Text);
    fields.Add("Sprite", &DropdownOption::Sprite);
    fields.Add("Value", &DropdownOption::Value);
}

void DropdownControl::Describe(Engine::Fields<DropdownControl>& fields) {
    fields.Add("m_Text", &DropdownControl::m_Text);
    fields.Add("m_TextRef", &DropdownControl::m_TextRef);
    fields.Add("m_Options", &DropdownControl::m_Options);
    fields.Add("m_Value", &DropdownControl::m_Value);
    fields.Add("OnValueChanged", &DropdownControl::OnValueChanged);
}

void DropdownControl::SetValue(int value) {
    m_Value = value;
    // With no options yet, the value is kept and the label left alone. SetOptions does not refresh
    // the label, so call SetValue after it.
    if (m_Options.empty()) return;
    const auto option = std::ranges::find(m_Options, value, &DropdownOption::Value);
    if (option == m_Options.end()) throw Engine::ArgumentError(fmt::format("The dropdown has no option {}.", value));
    SetText(option->Text);
}

void DropdownControl::SetText(Engine::LocalizedText text) {
    m_Text = std::move(text);
    m_TextRef->SetText(m_Text);
}

void DropdownControl::OnItemClicked(DropdownItem& item, int value) {
    // Comes before the signal so that handlers already read the new value. If the value is unknown
    // it throws, and no handler runs.
    SetValue(value);
    OnValueChanged.Invoke(this, EventArgs{});
    FeedbackHelper::SuccessButton(item.GetTransform());
    PlaySound(SoundName::UI_BasicClick);
}

void DropdownControl::OnPointerClick(const Engine::PointerEvent&) {
    DropdownSelect::Instance()->Open(*this);
    PlaySound(SoundName::UI_BasicClick);
    CountActionClick();
}

void DropdownControl::OnStart() {
    if (!m_Text.IsEmpty()) m_TextRef->SetText(m_Text);
    // Once there are options, the chosen one's text replaces the text set above.
    SetValue(m_Value);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
