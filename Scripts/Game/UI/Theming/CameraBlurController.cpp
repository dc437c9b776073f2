/*
 * Drives the BlurSource on its own object, which must carry one. Settings decide whether it is
 * enabled, and changes of the environment make it refresh.
 */
#include "Scripts/Game/UI/Theming/CameraBlurController.h"

#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/UI/Theming/BlurController.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameStateEvents;

ENGINE_BEHAVIOUR(CameraBlurController);

void CameraBlurController::UpdateImageSource() {
    // The same test as in BlurController, so that source and panels agree on the mode.
    GetObject().Require<Engine::BlurSource>().SetEnabled(!BlurController::IsEnergySavingMode());
}

void CameraBlurController::RefreshPicture() { GetObject().Require<Engine::BlurSource>().Refresh(); }

void CameraBlurController::OnEnable() {
    m_subscriptions.Add(GameStateEvents::OnUpdatedSettings, {this, &CameraBlurController::UpdateImageSource});
    // An ascend or an event changes the sea while its dialog hides it.
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChange, {this, &CameraBlurController::RefreshPicture});
    // A picture from the first signal holds the look of that moment; this one replaces it when the
    // change ends.
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChangeEnded, {this, &CameraBlurController::RefreshPicture});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
