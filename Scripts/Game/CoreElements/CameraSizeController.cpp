/*
 * Finds the CameraController on its own object and, while enabled, has CalculateCameraSize called
 * on settings updates.
 */
#include "Scripts/Game/CoreElements/CameraSizeController.h"

#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/CoreElements/CameraController.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

ENGINE_BEHAVIOUR(CameraSizeController);

void CameraSizeController::OnCreate() { m_cameraController = &GetObject().Require<CameraController>(); }

void CameraSizeController::OnEnable() {
    GameStateEvents::OnUpdatedSettings.Subscribe({this, &CameraSizeController::CalculateCameraSize});
}

void CameraSizeController::OnDisable() {
    // The pair of object and method must match the one given in OnEnable, as it identifies the
    // subscription to remove.
    GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &CameraSizeController::CalculateCameraSize});
}

} // namespace Velmora::Games::Tidelorn::Game
