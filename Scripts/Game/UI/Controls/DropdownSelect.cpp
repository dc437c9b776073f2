/*
 * Fills, shows and hides the shared popup list, and carries a choice back to the field that opened
 * it. Open remembers that field and builds one row per option; a tapped row comes in through
 * OnItemClicked, which tells the field and then closes. A tap on the backdrop closes without
 * telling the field anything.
 */
#include "Scripts/Game/UI/Controls/DropdownSelect.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/UI/Controls/DropdownItem.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Engine::Tweens;

constexpr float FADE_SECONDS = 0.25f;

ENGINE_BEHAVIOUR(DropdownSelect);
ENGINE_BEHAVIOUR(DropdownBackdrop);

void DropdownSelect::Describe(Engine::Fields<DropdownSelect>& fields) {
    fields.Add("m_Canvas", &DropdownSelect::m_Canvas);
    fields.Add("m_CanvasGroup", &DropdownSelect::m_CanvasGroup);
    fields.Add("m_List", &DropdownSelect::m_List);
    fields.Add("m_ItemTemplate", &DropdownSelect::m_ItemTemplate);
    fields.Add("m_ItemHeight", &DropdownSelect::m_ItemHeight);
}

void DropdownSelect::Open(IDropdownControl& source) {
    m_source = &source;
    m_Canvas->SetEnabled(true);
    // A fade-out that is still running would end by hiding the new list.
    Tweens::Stop(*m_CanvasGroup);
    Tweens::Fade(*m_CanvasGroup, 1.0f, FADE_SECONDS);
    m_CanvasGroup->SetTakesInput(true);

    // The rows are built anew on each opening, as another field brings other options.
    m_List->GetObject().DestroyChildren();
    float height = 0.0f;
    for (const DropdownOption& option : source.Options()) {
        auto& item = m_ItemTemplate.Instantiate<DropdownItem>(&m_List->GetObject());
        item.Initialize(*this, option.Text, option.Sprite, option.Value);
        // Rows hang downwards from the top: with a height of 128, three options sit at 0, -128 and
        // -256, and the list becomes 384 high.
        item.GetTransform().SetAnchoredPosition({0.0f, -height});
        height += m_ItemHeight;
    }
    m_List->SetHeight(height);
}

void DropdownSelect::Close() {
    Tweens::Stop(*m_CanvasGroup);
    // The canvas has to stay enabled until the fade ends, so Hide is left to the tween.
    Tweens::Fade(*m_CanvasGroup, 0.0f, FADE_SECONDS).Then({this, &DropdownSelect::Hide});
    // Input goes off at once, not with the fade, so that a row can't be tapped while it vanishes.
    m_CanvasGroup->SetTakesInput(false);
}

void DropdownSelect::OnItemClicked(DropdownItem& item, int value) {
    if (m_source) m_source->OnItemClicked(item, value);
    Close();
}

void DropdownSelect::Hide() {
    m_Canvas->SetEnabled(false);
    // Hide also runs from OnEnable and OnDisable, where no fade came before it, so it sets the
    // alpha itself.
    m_CanvasGroup->SetAlpha(0.0f);
    m_CanvasGroup->SetTakesInput(false);
}

void DropdownBackdrop::Describe(Engine::Fields<DropdownBackdrop>& fields) {
    fields.Add("m_DropdownSelect", &DropdownBackdrop::m_DropdownSelect);
}

void DropdownBackdrop::OnPointerClick(const Engine::PointerEvent&) {
    m_DropdownSelect->Close();
    CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
