#pragma once

#include <optional>
#include <vector>

#include "Scripts/Game/Agents/TimeSkipAgent.h"
#include "Scripts/Game/UI/Content/Content.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class TimeSkipItem;

/// The shop's time-skip tab. A player who is new to skips sees only the first offer.
class ShopTimeSkipContent final : public Content {
public:
    static void Describe(Engine::Fields<ShopTimeSkipContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::ShopTimeSkip; }

private:
    void OnStart() override;

    void OnInit();
    void UpdateVisibility();

    std::optional<TimeSkipAgent> m_timeSkipAgent;

    std::vector<Engine::Ref<TimeSkipItem>> m_TimeSkipItems;
    Engine::Ref<Engine::Object> m_MoreToComeHint;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
