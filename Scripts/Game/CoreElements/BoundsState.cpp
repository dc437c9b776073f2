/*
 * Derives the view, play field, camera range and spawn strips from the camera and this object's
 * position. The order matters: UpdateScreenBounds feeds UpdateGameBounds, both feed
 * UpdateSpawnSquares, and UpdateCameraExtremes shrinks the game bounds. CameraController calls
 * OnCameraMove after it has moved the camera, while OnFrame picks up changes of screen size, lock
 * and object position. The two behaviours require each other, so both must sit on the same object.
 */
#include "Scripts/Game/CoreElements/BoundsState.h"

#include "Engine/Host/Screen.h"
#include "Scripts/Game/CoreElements/CameraController.h"
#include "Scripts/Game/CoreElements/RectExtensions.h"
#include "Scripts/Game/Debug/GizmoHelper.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(BoundsState);

void BoundsState::Describe(Fields<BoundsState>& fields) {
    fields.Add("m_PlayFieldOffset", &BoundsState::m_PlayFieldOffset);
    fields.Add("m_ScreenTollerance", &BoundsState::m_ScreenTollerance);
    fields.Add("m_GameTollerance", &BoundsState::m_GameTollerance);
    fields.Add("m_ShowBoundsGizmos", &BoundsState::m_ShowBoundsGizmos);
    fields.Add("m_ShowHalfBoundsGizmos", &BoundsState::m_ShowHalfBoundsGizmos);
    fields.Add("m_ShowExtremesGizmos", &BoundsState::m_ShowExtremesGizmos);
    fields.Add("m_ShowRenderzoneGizmos", &BoundsState::m_ShowRenderzoneGizmos);
    fields.Add("m_ShowSpawnSquaresGizmos", &BoundsState::m_ShowSpawnSquaresGizmos);
}

bool BoundsState::IsUIHalfed() const {
    // Checked first, because Instance is asked for only when a manager exists; without one the
    // view counts as whole.
    if (!UI::UIManager::Exists()) return false;
    const auto interface = UI::UIManager::Instance();
    return !interface->IsNavigationLocked() && interface->UIState() == Core::UIState::Default;
}

bool BoundsState::IsStatic() const { return m_cameraController->IsCameraLocked(); }

void BoundsState::UpdateScreenBounds() {
    m_measuredScreenSize = Screen::Size();
    m_screenBounds = m_cameraController->Camera().View();
    // From the middle up: a view from (-4, -8) to (4, 8) has the half (-4, 0) to (4, 8).
    m_screenHalfBounds = {{m_screenBounds.Min.x, m_screenBounds.Center().y}, m_screenBounds.Max};
    m_screenTolleranceBounds = m_screenBounds.Grown(Vec2{m_ScreenTollerance});
    m_screenHalfTolleranceBounds = m_screenHalfBounds.Grown(Vec2{m_ScreenTollerance});
}

void BoundsState::UpdateGameBounds() {
    const auto [left, right, top, bottom] = m_PlayFieldOffset;
    // Offsets of -10, 10, 6 and -6 at the origin give a field from (-10, -6) to (10, 6). While the
    // camera is locked, the grown view takes its place.
    const Rect field = IsStatic() ? m_screenTolleranceBounds : Rect{{left, bottom}, {right, top}};
    const Vec2 position = GetTransform().Position();
    m_gameBounds = {position + field.Min, position + field.Max};
    m_gameTolleranceBounds = m_gameBounds.Grown(Vec2{m_GameTollerance});
}

void BoundsState::UpdateCameraExtremes() {
    // Half a view comes off each side, so that the view's edge stops at the field's edge: a field
    // 20 wide and a view 8 wide leave the centre a range of 12. A locked camera gets an empty
    // range.
    m_cameraExtremes = IsStatic() ? Rect{} : m_gameBounds.Grown(m_cameraController->Camera().View().Size() * -0.5f);
}

void BoundsState::UpdateSpawnSquares() {
    m_spawnRegions = RectExtensions::GetIntersections(m_gameTolleranceBounds, m_screenTolleranceBounds);
    // Each size keeps the index of its strip. The cast drops fractions, so a strip of 12 by 0.6
    // counts as 7, and an area below 1 as 0.
    std::ranges::transform(m_spawnRegions, m_spawnRegionSizes.begin(),
                           [](const Rect& strip) { return static_cast<int>(strip.Width() * strip.Height()); });
}

void BoundsState::OnCameraMove() {
    UpdateScreenBounds();
    // A locked camera carries the play field along, and the strips lie within that.
    UpdateGameBounds();
    UpdateSpawnSquares();
}

void BoundsState::OnCreate() { m_cameraController = &GetObject().Require<CameraController>(); }

void BoundsState::OnStart() {
    OnCameraMove();
    UpdateCameraExtremes();
}

void BoundsState::OnFrame() {
    if (m_measuredScreenSize != Screen::Size()) OnCameraMove();
    UpdateGameBounds();
    UpdateCameraExtremes();
}

void BoundsState::OnDrawDebugLines(DebugLines& lines) const {
    constexpr Color BLACK{0, 0, 0}, GREY{0.25f, 0.25f, 0.25f}, MAGENTA{1, 0, 1}, BLUE{0, 0, 1};
    const auto outline = [&](const Rect& rect, const Rect& tolerance, bool isInUse) {
        lines.SetColor(isInUse ? MAGENTA : BLACK);
        GizmoHelper::DrawSquare(lines, rect);
        lines.SetColor(isInUse ? MAGENTA * 0.5f : GREY);
        GizmoHelper::DrawSquare(lines, tolerance);
    };
    const auto hatch = [&](const std::array<Rect, 4>& strips, const Color& color, bool inversed) {
        lines.SetColor(color);
        for (const Rect& strip : strips) GizmoHelper::DrawHatchedSquare(lines, strip, 1, inversed);
    };

    // The view in use comes last, and so lies on top.
    for (const bool isInUse : {false, true}) {
        // With a halved UI, the first pass draws the full view in black and the second the half in
        // magenta; otherwise it is the other way round.
        if (isInUse == IsUIHalfed()) {
            if (m_ShowHalfBoundsGizmos) outline(ScreenHalf(), ScreenHalfTollerance(), isInUse);
        } else if (m_ShowBoundsGizmos) {
            outline(Screen(), ScreenTollerance(), isInUse);
            outline(Game(), GameTollerance(), false);
        }
    }
    if (m_ShowExtremesGizmos) {
        lines.SetColor(BLUE);
        GizmoHelper::DrawSquare(lines, m_cameraExtremes);
    }
    if (m_ShowRenderzoneGizmos) hatch(RectExtensions::GetIntersections(Game(), Screen()), BLACK, false);
    if (m_ShowSpawnSquaresGizmos) hatch(m_spawnRegions, GREY, true);
}

} // namespace Velmora::Games::Tidelorn::Game
