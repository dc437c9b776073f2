#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/WorldRenderer.h"

namespace Engine {

/// A ribbon along the way its object has lately come, which narrows and fades with age.
class TrailRenderer final : public WorldRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void SetColors(const Color& start, const Color& end);
    void Clear() { m_points.clear(); }

    void Draw(Batcher& batcher, const Camera& camera) const override;

private:
    struct Point {
        Vec2 Position;
        double Time;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    /// Oldest first. The last one moves with the object until it is far enough from the one before.
    std::vector<Point> m_points;
    /// The column through its middle is the ribbon's cross-section.
    Sprite m_Sprite;
    Color m_StartColor;
    Color m_EndColor;
    float m_Seconds = 1;
    float m_Width = 0.2f;
    float m_Spacing = 0.06f;
};

} // namespace Engine
