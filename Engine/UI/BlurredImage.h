#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"

namespace Engine {

/// Frosted glass in the shape of its sprite: it shows the world behind the interface, blurred and tinted.
class BlurredImage final : public Image {
public:
    /// Without a running source it is its plain tint.
    const Ref<BlurSource>& Source() const { return m_source; }
    void SetSource(Ref<BlurSource> source) { m_source = std::move(source); }

    void Draw(Batcher& batcher, Color tint) override;

private:
    Ref<BlurSource> m_source;
};

} // namespace Engine
