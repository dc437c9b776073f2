/*
 * Narrows the inherited clip to the object's world rectangle by intersection.
 */
#include "Engine/UI/Clip.h"

namespace Engine {

ENGINE_BEHAVIOUR(Clip);

void Clip::Apply(Inherited& inherited) const {
    inherited.Clip = inherited.Clip.Intersection(GetTransform().WorldRect());
}

} // namespace Engine
