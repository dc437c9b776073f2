#pragma once

#include "Engine/Text/Font.h"
#include "Scripts/Core/Enums/Languages.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Game/Store/StoreItem.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// The font of each language, and the pictures that icon tags stand for.
class FontStore final : public SuperBehaviour, public Core::ILoadable {
public:
    static void Describe(Engine::Fields<FontStore>& fields);

    bool IsInitialized() const { return m_isInitialized; }
    Core::LoadItem LoadItem() const override { return m_loadItem; }

    /// The folder of the art that holds the inline icons.
    const std::string& IconFontAsset() const { return m_IconFontAsset; }
    const std::map<Core::Languages, Engine::Font>& Fonts();
    /// No font for a language that is not listed.
    Engine::Font operator[](Core::Languages language);

private:
    void OnStart() override { Init(); }
    void Init();

    bool m_isInitialized = false;
    std::map<Core::Languages, Engine::Font> m_fontList;
    Core::LoadItem m_loadItem{"FontStore", {"Localized Fonts"}};

    std::string m_IconFontAsset;
    std::vector<StoreItem<Core::Languages, Engine::Font>> m_FontList;
};

} // namespace Velmora::Games::Tidelorn::Game
