#pragma once

#include "Scripts/Game/Models/OpenableModel.h"

namespace Velmora::Games::Tidelorn::Game {

/// The picture of a bundle. It pops up to full size when opened, and then floats.
class BundleModel final : public OpenableModel {
public:
    static constexpr float OPEN_DURATION = 0.5f;

    float OpenDuration() const override { return OPEN_DURATION; }

private:
    void OnDisable() override;
    void PlayOpening() override;
    void Float();
};

} // namespace Velmora::Games::Tidelorn::Game
