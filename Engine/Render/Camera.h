#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Batcher;

/// Looks straight at the world from its object's position, and fills the screen with what it sees.
class Camera final : public Behaviour {
public:
    static void Describe(Fields<Camera>& fields);
    /// The one that is drawn: of those running, the last to start. Null if there is none.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }

    /// The part of the world that it sees.
    Rect View() const;
    Affine WorldToScreen() const;
    Vec2 ToScreen(Vec2 worldPoint) const { return WorldToScreen().Point(worldPoint); }
    Vec2 ToWorld(Vec2 pixel) const { return WorldToScreen().Inverse().Point(pixel); }

    void Draw(Batcher& batcher) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_OrthographicSize = 5;
};

/// While it runs beside the camera, backdrops show that camera's picture, blurred.
class BlurSource final : public Behaviour {
public:
    /// Backdrops that hide the whole world keep the picture that they last took of it. This has them take it again,
    /// for when the world has changed behind them.
    void Refresh() { ++m_revision; }
    unsigned Revision() const { return m_revision; }

private:
    unsigned m_revision = 0;
};

} // namespace Engine
