/*
 * Declares a clickable item whose picture follows from two pieces of state, the tab data and the
 * selected flag. The setters change that state and UpdateDisplay carries it over to the images.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/UI/Controls/TabItemData.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A tab's button. On its own it serves as a button with a selected state.
class TabItem final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<TabItem>& fields);

    const TabItemData& Data() const { return m_Data; }
    void SetData(TabItemData data);
    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool isSelected);

    void ForceUpdate() { UpdateDisplay(); }
    void UpdateDisplay();
    void OnPointerClick(const Engine::PointerEvent& event) override;

    UISignal<TabItemData> OnClick;

private:
    // Shows values that were bound through Describe, for which no setter has run.
    void OnStart() override { UpdateDisplay(); }

    bool m_IsSelected = false;
    Engine::Ref<Engine::Image> m_BackgroundRef;
    Engine::Ref<Engine::Image> m_IconRef;
    TabItemData m_Data;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
