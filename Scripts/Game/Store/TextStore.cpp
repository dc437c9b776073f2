/*
 * Builds the map of modifier texts once, after the fields are read or at the latest in OnCreate,
 * and registers the store only when the map is ready.
 */
#include "Scripts/Game/Store/TextStore.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(TextStore);

void TextStore::Describe(Engine::Fields<TextStore>& fields) {
    fields.Add("m_TextList", &TextStore::m_TextList);
    fields.AfterRead(&TextStore::Init);
}

void TextStore::Init() {
    if (m_isInitialized) return;
    for (const auto& row : m_TextList) {
        // A modifier with an empty text gets no entry at all.
        if (!row.Data().IsEmpty()) m_modifierList.insert(row.ToKeyValuePair());
    }
    m_isInitialized = true;
}

void TextStore::OnCreate() {
    Init();
    m_loadItem.Complete("Localized Texts");
    ORM::ServiceLocator::Register<ITextStore>(this);
}

void TextStore::OnDestroy() { ORM::ServiceLocator::Unregister<ITextStore>(this); }

} // namespace Velmora::Games::Tidelorn::Game
