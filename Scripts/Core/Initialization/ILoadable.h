#pragma once

#include "Scripts/Core/Initialization/LoadItem.h"

namespace Velmora::Games::Tidelorn::Core {

/// A behaviour of the loading scene whose work the loader waits for.
class ILoadable {
public:
    virtual Core::LoadItem LoadItem() const = 0;

protected:
    ~ILoadable() = default;
};

} // namespace Velmora::Games::Tidelorn::Core
