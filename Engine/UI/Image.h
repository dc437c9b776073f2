#pragma once

#include <optional>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Axis.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Shows a sprite, or a plain colour when it has none. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = sprite; }
    /// The share that shows, from the left or from the bottom.
    float Fill() const { return m_Fill; }
    void SetFill(float fill) { m_Fill = fill; }

    Vec2 PreferredSize(float maxWidth) override;
    void Draw(Batcher& batcher, Color tint) override;

protected:
    /// The object's rectangle, or the largest part of it that has the sprite's shape.
    Rect Area() const;
    float BorderScale() const { return m_BorderScale; }

private:
    void DrawWhole(Batcher& batcher, const Rect& area, Color tint) const;

    Sprite m_Sprite;
    bool m_KeepsAspect = false;
    /// Adds to what lies behind it.
    bool m_IsLight = false;
    float m_BorderScale = 1.0f;
    float m_Fill = 1.0f;
    Axis m_FillAxis = Axis::Horizontal;
    /// Two colours that multiply the tint: at the top and the bottom, or at the left and the right.
    std::optional<std::array<Color, 2>> m_Gradient;
    Axis m_GradientAxis = Axis::Vertical;
};

} // namespace Engine
