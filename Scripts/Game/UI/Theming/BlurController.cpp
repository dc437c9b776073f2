/*
 * Switches a panel between a blurred image of the main camera and a plain fallback image, and
 * tints them. A change of settings picks the source again and then the look; a change of game mode
 * or environment redoes only the look. OnStart makes the first full pass, since the signals report
 * only later changes.
 */
#include "Scripts/Game/UI/Theming/BlurController.h"

#include "Scripts/Core/Helpers/ColorHelper.h"
#include "Scripts/Core/Initialization/Loader.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::ColorHelper;

ENGINE_BEHAVIOUR(BlurController);

void BlurController::Describe(Engine::Fields<BlurController>& fields) {
    fields.Add("m_FallbackImage", &BlurController::m_FallbackImage);
    fields.Add("m_AllowFallback", &BlurController::m_AllowFallback);
}

bool BlurController::IsEnergySavingMode() { return Core::SystemManager::IsEnergySavingMode(); }

void BlurController::UpdateImageSource() {
    // Before there is a GameManager the camera is not used, and the image keeps the source it has.
    const Engine::Camera* camera = GameManager::Exists() ? Engine::Camera::Main() : nullptr;
    if (camera) m_blurredImage->SetSource(camera->GetObject().Get<Engine::BlurSource>());
}

void BlurController::UpdateBackground() {
    const bool isFallback = !GameManager::Exists() || IsEnergySavingMode();
    m_FallbackImage->SetEnabled(isFallback);
    m_blurredImage->SetEnabled(!isFallback);
    // This comes after the choice above because it overrides it: during loading the fallback image
    // is on even if the blurred one is too. While saving energy, the environment's colour below
    // still replaces this tint.
    if (m_AllowFallback && Core::Loader::IsLoading()) {
        m_FallbackImage->SetEnabled(true);
        m_FallbackImage->SetTint(ColorHelper::FallbackBGColor());
    }
    // The tint goes by energy saving alone, not by isFallback. With no GameManager and no energy
    // saving, the blurred image is tinted while disabled, and the fallback keeps its colour.
    if (!IsEnergySavingMode()) {
        m_blurredImage->SetTint(ColorHelper::Themed::BGColor());
    } else if (EnvironmentManager::Exists()) {
        m_FallbackImage->SetTint(EnvironmentManager::Instance()->FallbackColor().WithAlpha(1.0f));
    }
}

// OnStart and the signal handlers use this reference without a check, so it has to be set on
// creation.
void BlurController::OnCreate() { m_blurredImage = &GetObject().Require<Engine::BlurredImage>(); }

void BlurController::OnEnable() {
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedSettings, {this, &BlurController::OnUpdatedGameState});
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, &BlurController::UpdateBackground});
    // The new environment, and with it the new fallback colour, arrives a moment after the mode.
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChange, {this, &BlurController::UpdateBackground});
}

void BlurController::OnUpdatedGameState() {
    UpdateImageSource();
    UpdateBackground();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
