#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// What the three message dialogs share: a text under an icon.
class MessageModal : public ModalContent {
public:
    static void Describe(Engine::Fields<MessageModal>& fields);

    const Engine::LocalizedText& Text() const;
    void SetText(Engine::LocalizedText text);
    Engine::Sprite Icon() const;
    /// Without an icon its place is closed up.
    void SetIcon(Engine::Sprite icon);

private:
    Engine::Ref<CustomText> m_TextRef;
    Engine::Ref<Engine::Image> m_Icon;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
