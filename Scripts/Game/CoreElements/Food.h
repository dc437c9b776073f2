/*
 * Links a trigger to the creature model it belongs to, so that a mouth can find out what it
 * touched.
 */
#pragma once

#include "Engine/Physics/Trigger.h"
#include "Engine/Render/DebugLines.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class CreatureInfo;
class CreatureModel;

/// The trigger by which a mouth catches prey.
class Food final : public SuperBehaviour, public Engine::ITriggerHandler, public Engine::IDrawsDebugLines {
public:
    static void Describe(Engine::Fields<Food>& fields);

    // Asked of the model on each call, so it follows a later registration.
    Game::CreatureInfo* CreatureInfo() const;

    void OnTriggerEnter(Engine::Trigger& other) override;
    void OnTriggerExit(Engine::Trigger& other) override;
    void OnDrawDebugLines(Engine::DebugLines& lines) const override;

private:
    // The prey's own model, set through Describe.
    Engine::Ref<CreatureModel> m_creatureModel;
};

} // namespace Velmora::Games::Tidelorn::Game
