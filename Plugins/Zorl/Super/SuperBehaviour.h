#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Zorl::Super {

/// Base of the game's scene behaviours.
class SuperBehaviour : public Engine::Behaviour {
public:
    /// Whether the developer panel has this behaviour's fields unfolded.
    bool ShowProperties() const { return m_ShowProperties; }
    void SetShowProperties(bool show) { m_ShowProperties = show; }

private:
    bool m_ShowProperties = false;
};

} // namespace Zorl::Super
