/*
 * Casts an interface across to its Engine::Behaviour, throwing std::bad_cast if the implementer is
 * none.
 */
#include "Scripts/ORM/ILocatable.h"

#include "Engine/Scene/Behaviour.h"

namespace Velmora::Games::Tidelorn::ORM {

Engine::Behaviour& IBehaviour::AsBehaviour() { return dynamic_cast<Engine::Behaviour&>(*this); }

} // namespace Velmora::Games::Tidelorn::ORM
