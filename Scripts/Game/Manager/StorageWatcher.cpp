#include "Scripts/Game/Manager/StorageWatcher.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(StorageWatcher);

void StorageWatcher::OnFrame() {
    const bool isBehind = Engine::Preferences().IsBehind();
    if (isBehind && !m_wasBehind) ModalManager::ShowError(Engine::LocalizedText("Loading", "CannotSave"));
    m_wasBehind = isBehind;
    if (Engine::Preferences().TakeWrittenBack()) {
        ModalManager::ShowError(Engine::LocalizedText("Loading", "FolderWrittenBack"));
    }
}

} // namespace Velmora::Games::Tidelorn::Game
