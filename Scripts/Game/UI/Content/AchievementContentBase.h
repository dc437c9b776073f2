/*
 * Declares the shared part of the open and the claimed achievement list, which tell their entries
 * apart through IsActive. OnStart builds the rows once; OnEnable and OnDisable add and clear the
 * subscription, so a disabled list does not react to changes.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/Game/UI/Helper/RowSpacing.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {
class AchievementAgent;
class AchievementEntry;
} // namespace Velmora::Games::Tidelorn::Game

namespace Velmora::Games::Tidelorn::Game::UI {

class AchievementItem;

/// A list of achievements. It is built once: rows keep their order while it shows, and can only leave.
class AchievementContentBase : public Content {
public:
    static void Describe(Engine::Fields<AchievementContentBase>& fields);

    bool IsPrestige() const final { return false; }
    virtual bool IgnoreHidden() const = 0;
    /// Whether the achievement belongs in this list.
    virtual bool IsActive(const AchievementEntry& entry) const = 0;

private:
    using Entries = std::vector<std::shared_ptr<AchievementEntry>>;

    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { GenerateList(); }
    Entries GetOrderedList() const;
    Engine::Task<> GenerateList();
    Engine::Task<> GenerateListStaggered(Entries achievements);
    void UpdateList(const Entries& achievements);
    void UpdateOrder();
    void RecalculateSizes();
    // Made anew at each call from the two fields, so it follows their current values.
    RowSpacing Spacing() const { return {m_ItemHeight, m_ItemGap}; }

    // Null until GenerateList fetches it, which OnEnable checks before it subscribes.
    Engine::Ref<AchievementAgent> m_agent;
    // In display order: the index is the place that Spacing puts the row in.
    std::vector<Engine::Ref<AchievementItem>> m_achievementItems;
    ORM::Subscriptions m_subscriptions;

    Engine::Template m_AchievementItemTemplate;
    Engine::Ref<Engine::Object> m_EmptyList;
    Engine::Ref<Engine::Object> m_List;
    Engine::Ref<Engine::Object> m_ListBody;
    float m_ItemHeight = 283.0f;
    float m_ItemGap = 16.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
