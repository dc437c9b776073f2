#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Enums/ModalType.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Framework.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Velmora::Games::Tidelorn::Game::UI {

class IModal;
class ModalClose;

/// The frame around a dialog: a canvas of its own with a background, a title and a close area. It fades in once, and
/// is destroyed with its content when it has faded out.
class Modal final : public SuperBehaviour {
public:
    static constexpr float FADE_SECONDS = 0.25f;

    /// After the fade-in.
    Signal<> OnOpen;
    /// After the fade-out, just before the frame goes.
    Signal<> OnClose;

    static void Describe(Engine::Fields<Modal>& fields);

    bool IsOpen() const { return m_isOpen; }
    /// How many frames are open; far more for a priority frame.
    int ModalIndex() const;

    /// The title. There is none while it is empty.
    const Engine::LocalizedText& Text() const { return m_Text; }
    void SetText(Engine::LocalizedText title);
    template <class T>
    void SetValue(std::string_view placeholder, const T& value) {
        m_TextRef->SetValue(placeholder, value);
    }
    void SetValues(std::initializer_list<CustomText::Value> values) { m_TextRef->SetValues(values); }

    Core::ModalType Type() const { return m_modalType; }
    void SetType(Core::ModalType type);
    /// A priority frame opens above all others.
    bool IsPriority() const { return m_isPriority; }
    void SetIsPriority(bool isPriority) { m_isPriority = isPriority; }

    /// Replaces the content by a copy of the template.
    IModal& Append(const Engine::Template& content);
    void Open();
    void Close();
    /// Invisible at once, but still open.
    void Hide();
    void Show();

private:
    void OnStart() override;
    void UpdateDisplay();
    void OnFadedOut();

    static inline int s_modalIndex = 0;

    bool m_isOpen = false;
    Core::ModalType m_modalType = Core::ModalType::Full;
    bool m_isPriority = false;

    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Transform> m_Wrapper;
    Engine::Ref<Engine::Transform> m_WrapperInner;
    Engine::Ref<Engine::Object> m_Content;
    Engine::Ref<CustomText> m_TextRef;
    Engine::Sprite m_BackgroundSpriteDefault;
    Engine::Sprite m_BackgroundSpriteFull;
    Engine::Ref<Engine::Image> m_BackgroundImage;
    Engine::Ref<Engine::Image> m_BackgroundImageFallback;
    Engine::Ref<ModalClose> m_ModalClose;
    Engine::LocalizedText m_Text;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
