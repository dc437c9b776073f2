#pragma once

#include "Engine/UI/Inherited.h"

namespace Engine {

/// Nothing of its object or below it is drawn or touched outside the object's rectangle.
class Clip : public Influence {
public:
    void Apply(Inherited& inherited) const override;
};

} // namespace Engine
