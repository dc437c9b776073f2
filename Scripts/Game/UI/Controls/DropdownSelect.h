#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/UI/Controls/IDropdownControl.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The one popup list that all dropdown fields share.
class DropdownSelect final : public SingletonBehaviour<DropdownSelect> {
public:
    static void Describe(Engine::Fields<DropdownSelect>& fields);

    void Open(IDropdownControl& source);
    void Close();
    void OnItemClicked(DropdownItem& item, int value);

private:
    void OnEnable() override { Hide(); }
    void OnDisable() override { Hide(); }
    void Hide();

    Engine::Ref<IDropdownControl> m_source;

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Transform> m_List;
    Engine::Template m_ItemTemplate;
    float m_ItemHeight = 128.0f;
};

/// The area around the list: a tap on it closes the list without a choice.
class DropdownBackdrop final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<DropdownBackdrop>& fields);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<DropdownSelect> m_DropdownSelect;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
