#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Localization/LocalizedText.h"
#include "Scripts/Game/Agents/VIPAgent.h"
#include "Scripts/Game/UI/Content/Content.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;
class ProgressBarControl;
class VIPItem;

/// The shop's VIP tab: the ladder of levels, the way to the next, and the perks of this level beside those of the next.
/// Showing it is what raises the level.
class ShopVIPContent final : public Content {
public:
    static void Describe(Engine::Fields<ShopVIPContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::ShopVIP; }

private:
    /// The text that shows each perk.
    using PerkTexts = std::map<ORM::ModifierType, Engine::Ref<CustomText>>;

    void OnEnable() override;
    void OnDisable() override { m_vipAgent.reset(); }

    void UpdateDisplay();
    void OnLevelUp();

    std::unique_ptr<VIPAgent> m_vipAgent;

    Engine::Ref<Engine::Object> m_Intro;
    std::vector<Engine::Ref<VIPItem>> m_VIPItems;
    Engine::Ref<ProgressBarControl> m_ProgressBar;
    Engine::Ref<Engine::Object> m_CurrentLevelRect;
    Engine::Ref<Engine::Object> m_NextLevelRect;
    Engine::Ref<CustomText> m_NextLevelLabel;
    PerkTexts m_CurrentPerks;
    PerkTexts m_NextPerks;
    Engine::LocalizedText m_NextLevelString;
    Engine::LocalizedText m_NextLevelStringIfEmpty;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
