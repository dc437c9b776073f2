#pragma once

#include <vector>

#include "Scripts/Core/Structs/Modifier.h"

namespace Velmora::Games::Tidelorn::Core {

/// One VIP level: the experience it needs on top of the level before, and everything that it grants.
struct VIPData {
    static void Describe(Engine::Fields<VIPData>& fields);

    int Xp() const { return m_Xp; }
    const std::vector<Modifier>& Modifiers() const { return m_Modifiers; }

private:
    int m_Xp = 0;
    std::vector<Modifier> m_Modifiers;
};

/// The VIP levels, starting with level 1.
class VIPDefinition {
public:
    static void Describe(Engine::Fields<VIPDefinition>& fields);

    const std::vector<VIPData>& Levels() const { return m_Levels; }

private:
    std::vector<VIPData> m_Levels;
};

} // namespace Velmora::Games::Tidelorn::Core
