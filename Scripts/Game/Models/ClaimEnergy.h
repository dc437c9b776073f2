#pragma once

#include "Scripts/Game/Models/ClaimEffect.h"

namespace Velmora::Games::Tidelorn::Game {

/// The reveal of earned energy, which trembles with it.
class ClaimEnergy final : public ClaimEffect {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void PlayOpening() override;
    void CalmDown();
};

} // namespace Velmora::Games::Tidelorn::Game
