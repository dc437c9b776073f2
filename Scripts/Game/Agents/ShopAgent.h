#pragma once

#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// Tells its owner whether the shop and the daily chests have been unlocked.
class ShopAgent final : public Agent {
public:
    explicit ShopAgent(Action onAgentInit = {}, Action onAgentChange = {});

    static bool IsUnlocked();
    static bool IsLoginbonusUnlocked();

private:
    bool InitSync() override { return true; }
    void OnEnable() override;
};

} // namespace Velmora::Games::Tidelorn::Game
