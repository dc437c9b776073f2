#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vec2.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Game {

class CreatureInfo;

/// One bite: where, of whom, the energy that it gave, and to which economy.
struct EatArgs {
    Engine::Vec2 Position{};
    Engine::Ref<CreatureInfo> Info;
    Numbers::Resource Food;
    ORM::GameMode GameMode{};
};

} // namespace Velmora::Games::Tidelorn::Game
