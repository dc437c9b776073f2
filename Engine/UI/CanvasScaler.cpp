/*
 * Works out the pixels in a canvas unit from the screen and the reference resolution, and refits
 * the canvas beside it when that resolution is set anew.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Host/Screen.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

ENGINE_BEHAVIOUR(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("m_ScalesWithScreen", &CanvasScaler::m_ScalesWithScreen);
    fields.Add("m_ReferenceResolution", &CanvasScaler::m_ReferenceResolution);
    fields.Add("m_MatchHeight", &CanvasScaler::m_MatchHeight);
    fields.Add("m_FitsInside", &CanvasScaler::m_FitsInside);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    if (std::exchange(m_ReferenceResolution, resolution) == resolution) return;
    if (Canvas* canvas = GetObject().Get<Canvas>()) canvas->FitToScreen();
}

float CanvasScaler::ScaleFactor() const {
    if (!m_ScalesWithScreen) return 1.0f;
    const Vec2 ratio = Screen::Size() / m_ReferenceResolution;
    if (m_FitsInside) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: 2340 by 1620 pixels against 1170 by 540 give ratios 2 and 3, and
    // a match of 0.5 gives the root of 6, about 2.45.
    return std::pow(ratio.x, 1.0f - m_MatchHeight) * std::pow(ratio.y, m_MatchHeight);
}

} // namespace Engine
