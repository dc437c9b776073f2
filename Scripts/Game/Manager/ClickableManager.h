#pragma once

#include <optional>

#include "Scripts/Game/Agents/RandomClickableAgent.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Owns the shooting star's agent, and sends a star across the view whenever the agent calls for one.
class ClickableManager final : public SingletonBehaviour<ClickableManager> {
public:
    static void Describe(Engine::Fields<ClickableManager>& fields);

    /// Throws before the manager has started.
    RandomClickableAgent& Agent() { return m_agent.value(); }
    void OnSpawn();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<RandomClickableAgent> m_agent;
    Engine::Template m_RandomClickableTemplate;
};

} // namespace Velmora::Games::Tidelorn::Game
