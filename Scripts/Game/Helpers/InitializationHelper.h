#pragma once

#include "Engine/Async/Task.h"

namespace Velmora::Games::Tidelorn::Game::InitializationHelper {

/// Whether the advert, game and resource managers and the modifier store are all ready.
bool AllInitialized();
Engine::Task<> WaitForAll();

/// For the steps of loading that need the saved game and the content tables.
Engine::Task<> WaitForStateAndDefinitions();

} // namespace Velmora::Games::Tidelorn::Game::InitializationHelper
