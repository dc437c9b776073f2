#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Switches the blur of the camera on its object off while the player saves energy.
class CameraBlurController final : public SuperBehaviour {
public:
    void UpdateImageSource();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateImageSource(); }
};

} // namespace Velmora::Games::Tidelorn::Game::UI
