#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Scripts/Numbers/Resource.h"

namespace Velmora::Games::Tidelorn::Numbers::Debugging {

/// Holds a few amounts and does nothing else: for trying out how scenes and the developer panel read and show them.
class TestHugeNumber final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<TestHugeNumber>& fields);

    HugeNumber HugeNumber1;
    HugeNumber HugeNumber2;
    Resource ResourceEnergy = Resource::Energy();
    Resource ResourceSize = Resource::Food();
    Resource ResourcePermacoin = Resource::Permacoin();
};

} // namespace Velmora::Games::Tidelorn::Numbers::Debugging
