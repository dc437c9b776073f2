/*
 * Declares the season pass screen: an agent supplies the entries, and the screen keeps a reference
 * to the rows it has drawn for them.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Agents/SeasonpassAgent.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;
class SeasonpassItem;

/// The pass of the running event: its banner, and a row for each step.
class SeasonpassContent final : public Content {
public:
    static void Describe(Engine::Fields<SeasonpassContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::Seasonpass; }

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;
    void GenerateList();
    Engine::Task<> GenerateListStaggered();
    void UpdateBanner();
    void UpdateCompleted();

    // Null until OnStart, which is why OnEnable tests it.
    std::unique_ptr<SeasonpassAgent> m_agent;
    // In the order of the entries; its size gives the place of the next row.
    std::vector<Engine::Ref<SeasonpassItem>> m_SeasonpassItems;
    ORM::Subscriptions m_subscriptions;

    Engine::Template m_SeasonpassItemTemplate;
    Engine::Ref<Engine::Object> m_List;
    Engine::Ref<Engine::Object> m_ListBody;
    Engine::Ref<Engine::Image> m_BannerBackground;
    Engine::Ref<Engine::Image> m_BannerOverlay;
    // UpdateCompleted shows one of these two at a time: m_Completed when each entry has been
    // claimed, otherwise this one.
    Engine::Ref<Engine::Object> m_DefaultContainer;
    Engine::Ref<Engine::Object> m_Completed;
    Engine::Ref<CustomText> m_Description;
    Engine::Ref<ButtonControl> m_ShareButton;
    // The height of a row and the space between two, by which GenerateListStaggered sizes the body
    // and places the rows.
    float m_ItemHeight = 283.0f;
    float m_ItemGap = 16.0f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
