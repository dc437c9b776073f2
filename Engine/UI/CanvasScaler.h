#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Makes the canvas on its object as many units across as the reference resolution, however many pixels there are.
class CanvasScaler final : public Behaviour {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    /// When it does not, a unit is a pixel.
    bool ScalesWithScreen() const { return m_ScalesWithScreen; }
    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    float ScaleFactor() const;

private:
    bool m_ScalesWithScreen = true;
    Vec2 m_ReferenceResolution{1170.0f, 540.0f};
    /// 0 matches the reference's width and 1 its height.
    float m_MatchHeight = 0.0f;
    /// Instead matches whichever side keeps all of the reference on the screen.
    bool m_FitsInside = false;
};

} // namespace Engine
