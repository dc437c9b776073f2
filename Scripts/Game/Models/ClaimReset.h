#pragma once

#include "Scripts/Game/Models/ClaimEffect.h"

namespace Velmora::Games::Tidelorn::Game {

/// The reveal of an ascend: a coin that whirls. Its dialog stops the sound that it leaves running.
class ClaimReset final : public ClaimEffect {
private:
    void OnCreate() override;
    void PlayOpening() override;
    void Climax() override;
    void SlowDown();
};

} // namespace Velmora::Games::Tidelorn::Game
