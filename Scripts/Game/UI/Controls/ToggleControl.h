#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A switch of two halves, of which the chosen one is lit.
class ToggleControl final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ToggleControl>& fields);

    bool Value() const { return m_value; }
    /// A new value fires `OnChange`, also when it comes from code.
    void SetValue(bool value);
    bool IsDisabled() const { return m_IsDisabled; }
    void SetIsDisabled(bool isDisabled);
    Engine::Sprite IconOn() const { return m_IconOn->GetSprite(); }
    void SetIconOn(Engine::Sprite icon) { m_IconOn->SetSprite(icon); }
    Engine::Sprite IconOff() const { return m_IconOff->GetSprite(); }
    void SetIconOff(Engine::Sprite icon) { m_IconOff->SetSprite(icon); }

    void Toggle() { SetValue(!m_value); }
    /// The player's choice, which a disabled switch ignores. Returns the value afterwards.
    bool ToggleInternal(bool isOn);
    void UpdateDisplay();

    UISignal<bool> OnChange;

private:
    void OnStart() override { UpdateDisplay(); }

    bool m_value = true;

    Engine::Ref<Engine::CanvasGroup> m_BackgroundOn;
    Engine::Ref<Engine::CanvasGroup> m_BackgroundOff;
    Engine::Ref<Engine::Image> m_IconOn;
    Engine::Ref<Engine::Image> m_IconOff;
    Engine::Ref<Engine::Image> m_Outline;
    bool m_IsDisabled = false;
};

/// One half of a switch.
class ToggleItem final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<ToggleItem>& fields);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<ToggleControl> m_ToggleControl;
    bool m_IsOn = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
