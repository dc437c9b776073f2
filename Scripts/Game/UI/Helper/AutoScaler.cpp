#include "Scripts/Game/UI/Helper/AutoScaler.h"

#include "Engine/UI/CanvasScaler.h"
#include "Scripts/Core/Manager/SystemManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::SystemManager;

ENGINE_BEHAVIOUR(AutoScaler);

void AutoScaler::UpdateScaler() {
    auto* scaler = GetObject().Get<Engine::CanvasScaler>();
    if (!scaler || !scaler->ScalesWithScreen()) return;
    const float scale = SystemManager::DeviceType() == Core::DeviceType::Tablet ? SIZE_SCALE_TABLET : 1.0f;
    scaler->SetReferenceResolution(Engine::Vec2{REF_SIZE_HEIGHT, REF_SIZE_WIDTH} * scale);
}

void AutoScaler::OnEnable() {
    SystemManager::OnDeviceChanged.Subscribe({this, &AutoScaler::UpdateScaler});
    UpdateScaler();
}

void AutoScaler::OnDisable() { SystemManager::OnDeviceChanged.Unsubscribe({this, &AutoScaler::UpdateScaler}); }

} // namespace Velmora::Games::Tidelorn::Game::UI
