#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine {

/// Sizes its object to a graphic: a text as tall as its lines, or a plate as wide as its label.
class FitToContent final : public Layout {
public:
    static void Describe(Fields<FitToContent>& fields);

private:
    Vec2 ArrangeContent(Vec2 room) override;

    /// The object's own graphic when empty.
    Ref<Graphic> m_Source;
};

} // namespace Engine
