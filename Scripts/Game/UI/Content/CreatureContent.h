#pragma once

#include <optional>

#include "Scripts/Game/Agents/CreatureAgent.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class CreatureItem;
class CustomText;
class DropdownControl;
class EvolutionControl;

/// The screen on which energy is spent: the size, speed and evolution of the player's creature, and below them the
/// food levels of the creatures left behind, newest first. The rules are all its agent's.
class CreatureContent final : public Content {
public:
    static void Describe(Engine::Fields<CreatureContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::Creature; }

    void Init();
    void UpdateContent();
    void UpdateList();
    /// Sizes the list and the scrolled body for that many rows (-1: the agent's), and returns the list's height.
    float CalculateScrollbarHeight(int count);
    void UpdateTutorials();

private:
    void OnCreate() override { CreateAgent(); }
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }

    void CreateAgent();
    bool IsAgentReady() const { return m_creatureAgent && m_creatureAgent->IsInitialized(); }
    void ClearList();
    Engine::Task<> CreateCreaturesStaggered();
    void OnBuyModeChanged();

    std::optional<CreatureAgent> m_creatureAgent;
    std::vector<Engine::Ref<CreatureItem>> m_CreatureItems;
    /// Counts the times that the list was cleared, by which a build under way knows to stop.
    int m_listVersion = 0;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<CustomText> m_NameText;
    Engine::Ref<CustomText> m_SizeLevelText;
    Engine::Ref<ButtonResourceControl> m_SizeLevelButton;
    Engine::Ref<ButtonControl> m_SizeLevelMaxButton;
    Engine::Ref<CustomText> m_SpeedLevelText;
    Engine::Ref<ButtonResourceControl> m_SpeedLevelButton;
    Engine::Ref<ButtonControl> m_SpeedLevelMaxButton;
    Engine::Ref<EvolutionControl> m_EvolutionControl;
    Engine::Ref<DropdownControl> m_BuyModeDropdownControl;
    Engine::Ref<Engine::Object> m_ScrollBody;
    Engine::Ref<Engine::Object> m_CreatureList;
    /// The first shows while the list has rows, the second while it has none.
    Engine::Ref<Engine::Object> m_FilterPanel;
    Engine::Ref<Engine::Object> m_EmptyPanel;
    Engine::Template m_CreatureItemTemplate;
    int m_CreatureItemHeight = 288;
    int m_CreatureItemGap = 16;
    int m_MinScrollHeight = 400;
    /// Of all that stands above the list.
    int m_HeaderHeight = 480;
    Engine::Ref<Engine::Transform> m_TutorialUpgrade;
    Engine::Ref<Engine::Transform> m_TutorialEvolution;
    Engine::Ref<Engine::Transform> m_TutorialFood;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
