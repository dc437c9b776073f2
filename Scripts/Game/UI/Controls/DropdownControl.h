#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/UI/Controls/IDropdownControl.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A field that shows one of a few choices, and opens the shared list of them when it is tapped.
class DropdownControl final : public SuperBehaviour, public IDropdownControl, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<DropdownControl>& fields);

    const std::vector<DropdownOption>& Options() const override { return m_Options; }
    void SetOptions(std::vector<DropdownOption> options) { m_Options = std::move(options); }
    int Value() const override { return m_Value; }
    /// Fires nothing. Throws, after storing it, for a value that none of the options has.
    void SetValue(int value) override;

    const Engine::LocalizedText& Text() const { return m_Text; }
    void SetText(Engine::LocalizedText text);
    /// These fill the label's placeholders.
    void SetValue(std::string_view placeholder, const auto& value) { m_TextRef->SetValue(placeholder, value); }
    void SetValues(std::initializer_list<CustomText::Value> values) { m_TextRef->SetValues(values); }

    void OnItemClicked(DropdownItem& item, int value) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// The player has chosen.
    UISignal<EventArgs> OnValueChanged;

private:
    void OnStart() override;

    Engine::LocalizedText m_Text;
    Engine::Ref<CustomText> m_TextRef;
    std::vector<DropdownOption> m_Options;
    int m_Value = 0;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
