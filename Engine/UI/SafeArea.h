#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Keeps its object over the part of the parent that no camera notch or home bar covers.
class SafeArea final : public Behaviour {
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }
    void Fit();
};

} // namespace Engine
