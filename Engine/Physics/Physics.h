#pragma once

namespace Engine {

class Trigger;

/// Finds out at each physics step which triggers have met and which have parted, and tells their handlers.
class Physics {
    friend class Runtime;
    friend class Trigger;

    static void Add(Trigger& trigger);
    static void Remove(Trigger& trigger);
    static void Step();
};

} // namespace Engine
