#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class CameraController;

/// The place for fitting the camera's size to the player's settings. None of them bears on it at present.
class CameraSizeController final : public SuperBehaviour {
public:
    void CalculateCameraSize() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<CameraController> m_cameraController;
};

} // namespace Velmora::Games::Tidelorn::Game
