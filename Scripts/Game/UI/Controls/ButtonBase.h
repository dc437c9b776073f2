/*
 * Gives buttons a common label, click and disabled look, and leaves the choice of sounds to
 * subclasses. The tap, IsClickable and the outline all ask the virtual IsDisabled, so an override
 * that adds a reason changes all three. Such a subclass must call UpdateButtonColor when its
 * reason changes, as nothing here polls for it.
 */
#pragma once

#include <optional>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/Sound/SoundName.h"
#include "Scripts/Game/UI/Controls/IButtonControl.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A button's label, its click (signal, press, sound, statistic) and its disabled look, in which the outline goes dim.
class ButtonBase : public SuperBehaviour, public IButtonControl, public Engine::IPointerClickHandler {
public:
    static constexpr float DISABLED_ALPHA = 0.1f;
    static constexpr float FADE_SECONDS = 0.1f;

    static void Describe(Engine::Fields<ButtonBase>& fields);

    bool IsDisabled() const override { return m_IsDisabled; }
    void SetIsDisabled(bool isDisabled) override;
    const Engine::LocalizedText& Text() const override { return m_Text; }
    void SetText(Engine::LocalizedText text) override;

    /// These fill the label's placeholders.
    void SetValue(std::string_view placeholder, const auto& value) { m_TextRef->SetValue(placeholder, value); }
    void SetValues(std::initializer_list<CustomText::Value> values) { m_TextRef->SetValues(values); }

    void UpdateButtonColor(bool animate);
    void OnPointerClick(const Engine::PointerEvent& event) override;
    bool IsClickable() const override { return !IsDisabled(); }

    UISignal<EventArgs> OnClick;

protected:
    void OnEnable() override { UpdateButtonColor(false); }
    void OnStart() override;

    // An empty answer makes the click silent; the handlers still run.
    virtual std::optional<SoundName> ClickSound() const = 0;
    virtual std::optional<SoundName> RefusalSound() const { return SoundName::UI_DisabledClick; }

private:
    // The state that the outline was last set or faded to, by which UpdateButtonColor tells
    // whether there is anything to animate.
    bool m_looksDisabled = false;

    Engine::Ref<Engine::Image> m_Background;
    /// Its object has a canvas group.
    Engine::Ref<Engine::Image> m_Outline;
    Engine::Ref<CustomText> m_TextRef;
    Engine::LocalizedText m_Text;
    // Only the button's own switch: IsDisabled may be true in a subclass while this is false.
    bool m_IsDisabled = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
