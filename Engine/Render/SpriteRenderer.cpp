/*
 * Draws the sprite over its area around the object's origin, relying on the transform that was set
 * for the object's space.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Batcher.h"

namespace Engine {

ENGINE_BEHAVIOUR(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<WorldRenderer>();
    fields.Add("m_Sprite", &SpriteRenderer::m_Sprite);
}

void SpriteRenderer::Draw(Batcher& batcher, const Camera&) const {
    batcher.DrawSprite(m_Sprite, Area(), PaintOf(FinalTint()));
}

} // namespace Engine
