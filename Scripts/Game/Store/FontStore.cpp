/*
 * Turns the font rows into a map by language, at start or at the first call of Fonts, whichever
 * comes first; the flag makes later calls of Init return at once.
 */
#include "Scripts/Game/Store/FontStore.h"

namespace Velmora::Games::Tidelorn::Game {

ENGINE_BEHAVIOUR(FontStore);

void FontStore::Describe(Engine::Fields<FontStore>& fields) {
    fields.Add("m_IconFontAsset", &FontStore::m_IconFontAsset);
    fields.Add("m_FontList", &FontStore::m_FontList);
}

void FontStore::Init() {
    if (m_isInitialized) return;
    for (const auto& row : m_FontList) {
        // Rows without a font are left out, so their language counts as not listed.
        if (row.Data()) m_fontList.insert(row.ToKeyValuePair());
    }
    m_isInitialized = true;
    m_loadItem.Complete("Localized Fonts");
}

const std::map<Core::Languages, Engine::Font>& FontStore::Fonts() {
    Init();
    return m_fontList;
}

Engine::Font FontStore::operator[](Core::Languages language) {
    return Fonts().contains(language) ? m_fontList.at(language) : Engine::Font();
}

} // namespace Velmora::Games::Tidelorn::Game
