/*
 * Connects the triggers of prey with the model that eats. Food calls in when a touch begins and
 * ends, and the evolution signals switch eating off and on between them.
 */
#pragma once

#include "Engine/Render/DebugLines.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class CreatureModel;
class Food;

/// The trigger with which the player's creature eats.
class CreatureMouth final : public SuperBehaviour, public Engine::IDrawsDebugLines {
public:
    // Food looks for this tag before it asks an object for its mouth.
    static constexpr std::string_view TAG = "Mouth";

    static void Describe(Engine::Fields<CreatureMouth>& fields);

    void OnFoodEnter(Food* food);
    void OnFoodExit(Food*) { m_isColliding = false; }

    /// It eats nothing until the evolution ends.
    void OnEvolutionStart() { m_isEvolution = true; }

    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvolutionEnd() { m_isEvolution = false; }

    bool m_isEvolution = false;
    // Affects only the colour of the debug lines.
    bool m_isColliding = false;
    // The eater's model, not the prey's.
    Engine::Ref<CreatureModel> m_creatureModel;
    bool m_ShowGizmos = true;
};

} // namespace Velmora::Games::Tidelorn::Game
