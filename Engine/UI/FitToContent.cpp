/*
 * Reports a graphic's preferred size as the content size, for Layout to apply to the sides it
 * fits; without a graphic the content is zero.
 */
#include "Engine/UI/FitToContent.h"

namespace Engine {

ENGINE_BEHAVIOUR(FitToContent);

void FitToContent::Describe(Fields<FitToContent>& fields) {
    fields.Include<Layout>();
    fields.Add("m_Source", &FitToContent::m_Source);
}

Vec2 FitToContent::ArrangeContent(Vec2 room) {
    if (!m_Source) m_Source = GetObject().Get<Graphic>();
    return m_Source ? m_Source->PreferredSize(room.x) : Vec2{0.0f};
}

} // namespace Engine
