/*
 * Applies frame rate, quality and orientation at startup, and again when loading completes or the
 * settings are saved. Separately, it merges focus, pause and frame gaps into OnPausedChanged, with
 * m_pauseStartedAt as the shared mark: it moves with each frame while running and stands still
 * during a pause.
 */
#include "Scripts/Core/Manager/SystemManager.h"

#include "Engine/Host/Screen.h"
#include "Scripts/Core/Initialization/Loader.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

using namespace Engine;

namespace {

constexpr float TABLET_MAX_ASPECT = 2;
constexpr float TABLET_MIN_INCHES = 6.5f;
constexpr std::chrono::seconds LONGEST_FRAME(5);

} // namespace

ENGINE_BEHAVIOUR(SystemManager);

bool SystemManager::IsEnergySavingMode() {
    return GameState::IsInitialized() && GameState::Settings().IsEnergySavingMode();
}

float SystemManager::DeviceDiagonalSizeInInches() { return glm::length(Screen::Size()) / Screen::Density(); }

void SystemManager::UpdateFrameRate() {
    Screen::SetVerticalSync(false);
    Screen::SetTargetFrameRate(IsEnergySavingMode() ? 30 : 60);
    // A mocked game keeps its own simulation scale; otherwise each settings save resets it to 1.
    if (!GameState::IsMocked()) TLTime::SetSimulationScale(1);
}

void SystemManager::UpdateResolution() { Screen::SetQualityLevel(IsEnergySavingMode() ? 0 : 1); }

void SystemManager::UpdateDevice() {
    // Makes the ratio independent of rotation: 1080 x 2400 and 2400 x 1080 both give 2.22, which
    // is above the limit and so Mobile at any size.
    const float aspect = std::max(Screen::Aspect(), 1 / Screen::Aspect());
    const bool isTablet = aspect < TABLET_MAX_ASPECT && DeviceDiagonalSizeInInches() > TABLET_MIN_INCHES;
    m_deviceType = isTablet ? DeviceType::Tablet : DeviceType::Mobile;
    UpdateOrientation();
    // Counts once: the item's total is 1, so later detections leave it unchanged.
    m_loadItem.Increment();
    OnDeviceChanged.Invoke();
}

void SystemManager::UpdateOrientation() {
    Screen::SetOrientation(m_deviceType == DeviceType::Tablet ? Orientation::LandscapeRight : Orientation::Portrait);
}

void SystemManager::UpdatePausedState(bool isPaused) {
    // Losing focus and being paused can both report the same change; the exchange lets only the
    // first through.
    if (m_isPaused.exchange(isPaused) == isPaused) return;
    // On return the old mark is kept, so the signal carries the length of the pause. The empty
    // time covers a return before OnStart.
    if (isPaused || m_pauseStartedAt == DateTime()) m_pauseStartedAt = Clock::GameNow();
    OnPausedChanged.Invoke(this, {isPaused, m_pauseStartedAt});
}

void SystemManager::AfterAwake() {
    UpdateResolution();
    UpdateDevice();
}

void SystemManager::OnEnable() {
    Loader::OnLoadComplete.Subscribe({this, &SystemManager::ApplySettings});
    GameStateEvents::OnUpdatedSettings.Subscribe({this, &SystemManager::ApplySettings});
}

void SystemManager::OnDisable() {
    Loader::OnLoadComplete.Unsubscribe({this, &SystemManager::ApplySettings});
    GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &SystemManager::ApplySettings});
}

void SystemManager::OnStart() {
    m_pauseStartedAt = Clock::GameNow();
    UpdateFrameRate();
}

void SystemManager::OnFrame() {
    // Moving the mark during a pause would erase its length.
    if (m_isPaused) return;
    // The game can be stopped without being told, as when the machine goes to sleep. The game's clock tells, and a
    // device's clock that is merely set forward does not.
    if (Clock::GameNow() - m_pauseStartedAt > LONGEST_FRAME) OnPausedChanged.Invoke(this, {false, m_pauseStartedAt});
    m_pauseStartedAt = Clock::GameNow();
}

void SystemManager::ApplySettings() {
    UpdateFrameRate();
    UpdateResolution();
    UpdateDevice();
}

} // namespace Velmora::Games::Tidelorn::Core
