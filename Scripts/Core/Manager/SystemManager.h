#pragma once

#include <atomic>

#include "Scripts/Core/Enums/DeviceType.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Core/Manager/PauseChangeArgs.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core {

/// Fits the game to the device, and turns pauses, lost focus and long gaps between frames into one signal.
class SystemManager final : public SingletonBehaviour<SystemManager>, public ILoadable {
public:
    /// Fires after every detection of the device, which follows every save of the settings.
    static inline Signal<> OnDeviceChanged;
    /// The return from a pause of more than five seconds is announced twice.
    static inline Signal<PauseChangeArgs> OnPausedChanged;

    static inline Engine::Vec2 RealScreenSize{};
    static inline Engine::Vec2 ScreenSize{};
    static inline Engine::Vec2 MinimalScreenSize{};

    static bool IsPaused() { return m_isPaused; }
    static Core::DeviceType DeviceType() { return Exists() ? Instance()->m_deviceType : Core::DeviceType::Unknown; }
    static bool IsEnergySavingMode();
    static float DeviceDiagonalSizeInInches();

    Core::LoadItem LoadItem() const override { return m_loadItem; }

    void UpdateFrameRate();
    void UpdateResolution();
    void UpdateDevice();
    void UpdateOrientation();
    void UpdatePausedState(bool isPaused);

private:
    void AfterAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override { UpdatePausedState(!hasFocus); }
    void OnPause(bool isPaused) override { UpdatePausedState(isPaused); }

    void ApplySettings();

    static inline std::atomic<bool> m_isPaused = false;
    Core::DeviceType m_deviceType = Core::DeviceType::Unknown;
    Core::LoadItem m_loadItem{"SystemManager", 1};
    /// Follows each frame, so that a gap between two can count as a pause.
    Engine::DateTime m_pauseStartedAt;
};

} // namespace Velmora::Games::Tidelorn::Core
