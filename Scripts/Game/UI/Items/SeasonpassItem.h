/*
 * Declares the view of a single season pass step, which shares ownership of its entry and redraws
 * on the entry's signals. The handlers live from enable to disable, while the entry is kept across
 * both, so a step that is enabled again can subscribe without a new Init.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/UI/Image.h"
#include "Scripts/Game/Agents/SeasonpassAgent.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;
class RewardControlLG;

/// One step of the season pass: locked, ready to be claimed, or claimed.
class SeasonpassItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<SeasonpassItem>& fields);

    using SeasonPassEntry = SeasonpassAgent::SeasonPassEntry;

    void Init(std::shared_ptr<SeasonPassEntry> seasonpass);
    // Dereferences the entry unchecked, so it may be called only after Init with a non-null entry.
    // The reference stays tied to that entry, not to this view.
    const SeasonPassEntry& Seasonpass() const { return *m_seasonpass; }

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void UpdateVisuals();
    void Claim();
    void OnClaimed(const std::vector<Core::Reward>& rewards);

    std::shared_ptr<SeasonPassEntry> m_seasonpass;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<ButtonControl> m_ClaimButton;
    Engine::Ref<Engine::Object> m_ClaimedButton;
    Engine::Ref<Engine::Object> m_Placeholder;
    Engine::Ref<RewardControlLG> m_RewardControl;
    Engine::Ref<CustomText> m_Number;
    Engine::Ref<Engine::Object> m_ActiveBox;
    Engine::Ref<Engine::Image> m_Crown;
    Engine::Ref<Engine::Object> m_CrownRect;
    // One of these three is put on m_Crown at each update; m_CrownRect decides whether it is
    // visible.
    Engine::Sprite m_CrownBronze;
    Engine::Sprite m_CrownSilver;
    Engine::Sprite m_CrownGold;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
