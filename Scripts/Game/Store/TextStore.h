/*
 * Offers the localized texts by modifier type, through ITextStore for lookups and through
 * ILoadable for load progress. The map is empty until Init has gone through the rows, and
 * IsInitialized tells whether that has happened.
 */
#pragma once

#include "Engine/Localization/LocalizedText.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Game/Store/StoreItem.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::Game {

/// The words for each kind of modifier.
class TextStore final : public SuperBehaviour, public ORM::ITextStore, public Core::ILoadable {
public:
    static void Describe(Engine::Fields<TextStore>& fields);

    bool IsInitialized() const override { return m_isInitialized; }
    Core::LoadItem LoadItem() const override { return m_loadItem; }
    const std::map<ORM::ModifierType, Engine::LocalizedText>& Modifiers() const override { return m_modifierList; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Init();

    bool m_isInitialized = false;
    // Lacks the types whose text is empty, so a lookup has to allow for a missing key.
    std::map<ORM::ModifierType, Engine::LocalizedText> m_modifierList;
    // The step name must match the one that OnCreate completes.
    Core::LoadItem m_loadItem{"TextStore", {"Localized Texts"}};

    std::vector<StoreItem<ORM::ModifierType, Engine::LocalizedText>> m_TextList;
};

} // namespace Velmora::Games::Tidelorn::Game
