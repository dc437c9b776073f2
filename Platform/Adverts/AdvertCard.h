#pragma once

#include "Engine/Scene/Behaviour.h"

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
    Engine::Ref<Engine::Transform> m_Progress;
};

} // namespace Platform
