/*
 * Starts two loops for the whole screen, and does nothing while there is no sound manager.
 */
#include "Scripts/Game/Sound/MusicManager.h"

#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(MusicManager);

void MusicManager::OnStart() {
    StartLoop(SoundName::MusicManager);
    StartLoop(SoundName::AmbienceManager);
}

} // namespace Velmora::Games::Tidelorn::Game
