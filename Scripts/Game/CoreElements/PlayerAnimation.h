#pragma once

#include "Engine/Render/TrailRenderer.h"
#include "Scripts/Game/CoreElements/MovementAnimationBase.h"

namespace Velmora::Games::Tidelorn::Game {

/// Bends the player's creature, and gives its trail the colour of the environment.
class PlayerAnimation final : public MovementAnimationBase {
public:
    static void Describe(Engine::Fields<PlayerAnimation>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateTrailColor(); }
    void UpdateTrailColor();

    Engine::Ref<Engine::TrailRenderer> m_LineRenderer;
};

} // namespace Velmora::Games::Tidelorn::Game
