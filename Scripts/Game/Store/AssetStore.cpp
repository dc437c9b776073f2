/*
 * Looks up the four stores on its own object and keeps references to them, which the accessors
 * dereference, so those can be used only after AfterAwake has run.
 */
#include "Scripts/Game/Store/AssetStore.h"

#include "Scripts/Game/Store/FontStore.h"
#include "Scripts/Game/Store/ModelStore.h"
#include "Scripts/Game/Store/SpriteStore.h"
#include "Scripts/Game/Store/TextStore.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(AssetStore);

void AssetStore::AfterAwake() {
    m_spriteStore = GetObject().Get<SpriteStore>();
    m_modelStore = GetObject().Get<ModelStore>();
    m_fontStore = GetObject().Get<FontStore>();
    m_textStore = GetObject().Get<TextStore>();
}

} // namespace Velmora::Games::Tidelorn::Game
