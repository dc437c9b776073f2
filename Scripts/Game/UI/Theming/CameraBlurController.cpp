#include "Scripts/Game/UI/Theming/CameraBlurController.h"

#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/UI/Theming/BlurController.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameStateEvents;

ENGINE_BEHAVIOUR(CameraBlurController);

void CameraBlurController::UpdateImageSource() {
    GetObject().Require<Engine::BlurSource>().SetEnabled(!BlurController::IsEnergySavingMode());
}

void CameraBlurController::OnEnable() {
    GameStateEvents::OnUpdatedSettings.Subscribe({this, &CameraBlurController::UpdateImageSource});
}

void CameraBlurController::OnDisable() {
    GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &CameraBlurController::UpdateImageSource});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
