#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Render/WorldRenderer.h"

namespace Engine {

/// Shows a sprite in the world, centred on its object.
class SpriteRenderer : public WorldRenderer {
public:
    /// How many of a drawing's units make one of the world's.
    static constexpr float SPRITE_UNITS = 100;

    static void Describe(Fields<SpriteRenderer>& fields);

    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = sprite; }
    /// In the object's own space.
    Rect Area() const { return Rect::FromCenter({}, m_Sprite.Size() / SPRITE_UNITS); }

    void Draw(Batcher& batcher, const Camera& camera) const override;

private:
    Sprite m_Sprite;
};

} // namespace Engine
