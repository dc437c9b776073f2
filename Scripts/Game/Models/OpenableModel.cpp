/*
 * Guards the opening so that it plays once, and idles only a model that is still closed at its
 * start.
 */
#include "Scripts/Game/Models/OpenableModel.h"

namespace Velmora::Games::Tidelorn::Game {

void OpenableModel::Open() {
    // The flag is set before the signal fires, so a listener that calls Open again returns here.
    if (std::exchange(m_isOpen, true)) return;
    m_OnOpen.Invoke();
    PlayOpening();
}

void OpenableModel::OnStart() {
    if (!m_isOpen) PlayIdle();
}

} // namespace Velmora::Games::Tidelorn::Game
