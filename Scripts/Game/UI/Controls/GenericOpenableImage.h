#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/Models/OpenableModel.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game::UI {

/// The reveal of a reward that has only a picture: it pops from half its size, with sparks and turning light behind it.
class GenericOpenableImage final : public OpenableModel {
public:
    static constexpr float OPEN_DURATION = 0.5f;

    static void Describe(Engine::Fields<GenericOpenableImage>& fields);

    float OpenDuration() const override { return OPEN_DURATION; }
    using OpenableModel::SetIsOpen;
    Engine::Sprite Sprite() const;
    void SetSprite(Engine::Sprite sprite);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayOpening() override;
    void OnPopped();

    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Object> m_particle;
    Engine::Ref<Engine::Object> m_glow;
    Engine::Ref<Engine::Object> m_glow2;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
