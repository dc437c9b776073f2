#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Button;
class Image;
class TextElement;
} // namespace Engine

namespace Platform {

/// The full-screen card that plays in place of a video.
class AdvertCard final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<AdvertCard>& fields);
    static Engine::Ref<AdvertCard> Open();

    bool IsOpen() const { return !GetObject().IsDoomed(); }
    void ShowProgress(float seconds, float length);
    void Close() { GetObject().Destroy(); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::TextElement> m_SecondsLeft;
};

} // namespace Platform
