#pragma once

#include <array>

#include "Engine/Render/DebugLines.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class CameraController;

/// The rectangles, in world units, by which everything in the aquarium is placed.
class BoundsState final : public SuperBehaviour, public Engine::IDrawsDebugLines {
public:
    static void Describe(Engine::Fields<BoundsState>& fields);

    /// What the camera shows.
    const Engine::Rect& Screen() const { return m_screenBounds; }
    const Engine::Rect& ScreenTollerance() const { return m_screenTolleranceBounds; }
    /// Its upper half, which an open content panel leaves free.
    const Engine::Rect& ScreenHalf() const { return m_screenHalfBounds; }
    const Engine::Rect& ScreenHalfTollerance() const { return m_screenHalfTolleranceBounds; }
    /// Whichever of the two the player sees now.
    const Engine::Rect& ScreenOptimal() const { return IsUIHalfed() ? ScreenHalf() : Screen(); }
    const Engine::Rect& ScreenOptimalTollerance() const {
        return IsUIHalfed() ? ScreenHalfTollerance() : ScreenTollerance();
    }
    /// The play field.
    const Engine::Rect& Game() const { return m_gameBounds; }
    const Engine::Rect& GameTollerance() const { return m_gameTolleranceBounds; }
    /// Where the camera's centre may be.
    const Engine::Rect& CameraExtremes() const { return m_cameraExtremes; }
    /// The strips around the view in which newcomers appear unseen, and their areas.
    const std::array<Engine::Rect, 4>& SpawnRegions() const { return m_spawnRegions; }
    const std::array<int, 4>& SpawnRegionSizes() const { return m_spawnRegionSizes; }

    bool IsUIHalfed() const;
    bool IsStatic() const;

    void UpdateScreenBounds();
    void UpdateGameBounds();
    void UpdateCameraExtremes();
    void UpdateSpawnSquares();
    void OnCameraMove();

    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Engine::Ref<CameraController> m_cameraController;
    Engine::Vec2 m_measuredScreenSize{};
    Engine::Rect m_screenBounds;
    Engine::Rect m_screenTolleranceBounds;
    Engine::Rect m_screenHalfBounds;
    Engine::Rect m_screenHalfTolleranceBounds;
    Engine::Rect m_cameraExtremes;
    Engine::Rect m_gameBounds;
    Engine::Rect m_gameTolleranceBounds;
    std::array<Engine::Rect, 4> m_spawnRegions;
    std::array<int, 4> m_spawnRegionSizes{};
    /// Left, right, top and bottom, from this object's position.
    std::array<int, 4> m_PlayFieldOffset{};
    float m_ScreenTollerance = 0.6f;
    float m_GameTollerance = 2;
    bool m_ShowBoundsGizmos = true;
    bool m_ShowHalfBoundsGizmos = true;
    bool m_ShowExtremesGizmos = true;
    bool m_ShowRenderzoneGizmos = true;
    bool m_ShowSpawnSquaresGizmos = false;
};

} // namespace Velmora::Games::Tidelorn::Game
