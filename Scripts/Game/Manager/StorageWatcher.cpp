#include "Scripts/Game/Manager/StorageWatcher.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(StorageWatcher);

void StorageWatcher::OnFrame() {
    const bool isBehind = Engine::Preferences().IsBehind();
    if (isBehind && !m_wasBehind) ModalManager::ShowError(Engine::LocalizedText("Loading", "CannotSave"));
    m_wasBehind = isBehind;
    // Nothing went wrong and nothing is lost, so this is no error to report: it only says that the game is safe.
    if (Engine::Preferences().TakeWrittenBack()) {
        ModalManager::ShowChoice(Engine::LocalizedText("Loading", "FolderWrittenBackTitle"),
                                 Engine::LocalizedText("Loading", "FolderWrittenBack"), Engine::Sprite("Icons/Shield"),
                                 Engine::LocalizedText("Common", "OK"), {this, [] {}}, {}, {});
    }
}

} // namespace Velmora::Games::Tidelorn::Game
