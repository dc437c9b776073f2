#pragma once

#include <any>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// A call wired in a scene file as "path:Action": the action of that name (see `Fields::Action`) of a behaviour of
/// the object at that path.
class Binding {
public:
    /// Does nothing once the target is gone.
    void Invoke(const std::any& argument = {}) const;

private:
    friend struct Codec<Binding>;

    Ref<Behaviour> m_target;
    const NamedAction* m_action = nullptr;
};

ENGINE_DECLARE_CODEC(Binding);

} // namespace Engine
