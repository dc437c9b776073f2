/*
 * Draws the backdrop through its sprite while the source runs, and otherwise draws as a plain
 * Image.
 */
#include "Engine/UI/BlurredImage.h"

#include "Engine/Render/Batcher.h"

namespace Engine {

ENGINE_BEHAVIOUR(BlurredImage);

void BlurredImage::Draw(Batcher& batcher, Color tint) {
    if (!m_source || !m_source->IsRunning()) return Image::Draw(batcher, tint);
    batcher.DrawBackdrop(GetSprite(), Area(), tint, BorderScale());
}

} // namespace Engine
