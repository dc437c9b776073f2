/*
 * Shows the event's pass by drawing a row per entry of its agent. OnStart creates the agent, and a
 * change it reports goes to GenerateList, which throws the rows away, builds them anew in steps
 * and also sets the banner, the completed state and the event's name. The subscription is dropped
 * on disable and taken up again on enable.
 */
#include "Scripts/Game/UI/Content/SeasonpassContent.h"

#include <algorithm>

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Helper/FindPicture.h"
#include "Scripts/Game/UI/Helper/RowSpacing.h"
#include "Scripts/Game/UI/Items/SeasonpassItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(SeasonpassContent);

void SeasonpassContent::Describe(Engine::Fields<SeasonpassContent>& fields) {
    fields.Add("m_SeasonpassItemTemplate", &SeasonpassContent::m_SeasonpassItemTemplate);
    fields.Add("m_List", &SeasonpassContent::m_List);
    fields.Add("m_ListBody", &SeasonpassContent::m_ListBody);
    fields.Add("m_BannerBackground", &SeasonpassContent::m_BannerBackground);
    fields.Add("m_BannerOverlay", &SeasonpassContent::m_BannerOverlay);
    fields.Add("m_DefaultContainer", &SeasonpassContent::m_DefaultContainer);
    fields.Add("m_Completed", &SeasonpassContent::m_Completed);
    fields.Add("m_Description", &SeasonpassContent::m_Description);
    fields.Add("m_ShareButton", &SeasonpassContent::m_ShareButton);
    fields.Add("m_ItemHeight", &SeasonpassContent::m_ItemHeight);
    fields.Add("m_ItemGap", &SeasonpassContent::m_ItemGap);
}

void SeasonpassContent::OnEnable() {
    // On the first enable there is no agent yet; OnStart makes it and calls this again. Later
    // enables find it in place.
    if (m_agent) m_subscriptions.Add(m_agent->OnChange, {this, &SeasonpassContent::GenerateList});
}

void SeasonpassContent::OnStart() {
    m_agent = std::make_unique<SeasonpassAgent>(GameManager::Instance()->EventName(),
                                                Engine::Action{this, &SeasonpassContent::GenerateList});
    OnEnable();
}

void SeasonpassContent::GenerateList() {
    // The references go together with the rows they point to, and the empty list also restarts the
    // row index at 0.
    m_SeasonpassItems.clear();
    m_ListBody->DestroyChildren();
    GenerateListStaggered();
    UpdateBanner();
    UpdateCompleted();
}

Engine::Task<> SeasonpassContent::GenerateListStaggered() {
    const RowSpacing spacing{m_ItemHeight, m_ItemGap, 16.0f};
    // Held in a local, which lives on in the coroutine while it is paused. The body is sized for
    // all the entries at once, before the first row is made.
    const auto entries = m_agent->SeasonPassEntries();
    spacing.Fit(m_ListBody->GetTransform(), entries.size());
    for (const auto& entry : entries) {
        auto& row = m_SeasonpassItemTemplate.Instantiate<SeasonpassItem>(m_ListBody.Get());
        row.Init(entry);
        // Before the row is added, the size is its index from 0; afterwards it is the count. The
        // third row is placed at 2, and PauseAfter gets 3.
        spacing.Place(row.GetTransform(), m_SeasonpassItems.size());
        m_SeasonpassItems.emplace_back(&row);
        co_await RowSpacing::PauseAfter(m_SeasonpassItems.size());
    }
}

void SeasonpassContent::UpdateBanner() {
    const auto [background, overlay] = FindPicture(&SpriteStore::GetEventBanner, GameManager::Instance()->EventName());
    m_BannerBackground->SetSprite(background);
    m_BannerOverlay->SetSprite(overlay);
}

void SeasonpassContent::UpdateCompleted() {
    // One unclaimed entry is enough to keep the default container on view. With no entries at all,
    // all_of is true and the pass counts as completed.
    const bool isCompleted =
        std::ranges::all_of(m_agent->SeasonPassEntries(), &SeasonpassAgent::SeasonPassEntry::IsClaimed);
    m_Completed->SetActive(isCompleted);
    m_DefaultContainer->SetActive(!isCompleted);
    const auto events = Core::DefinitionStore::Instance()->GetDefinition<Core::EventDefinition>();
    m_Description->SetValue("event", (*events)[GameManager::Instance()->EventName()].Name().Resolve());
}

} // namespace Velmora::Games::Tidelorn::Game::UI
