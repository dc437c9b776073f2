#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Sets the canvas on its object to 1170 units across on a phone, and to more on a tablet.
class AutoScaler final : public SuperBehaviour {
public:
    /// Named for a screen on its side: the "height" is the width in portrait.
    static constexpr float REF_SIZE_HEIGHT = 1170.0f;
    static constexpr float REF_SIZE_WIDTH = 540.0f;
    static constexpr float SIZE_SCALE_TABLET = 2.8f;

    void UpdateScaler();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateScaler(); }
};

} // namespace Velmora::Games::Tidelorn::Game::UI
