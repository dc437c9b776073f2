/*
 * Declares the chest tab's two views, one for a chest that is ready and one for the wait, together
 * with the claim flow between them. The claim methods pass a TapGuard hold along, which ties
 * further taps to the progress of the claim. Pictures and models come in bronze, silver and gold
 * sets, and PictureOf picks a picture by chest type.
 */
#pragma once

#include <optional>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Game/Agents/LoginRewardAgent.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class ChestInfoItem;
class CustomText;

/// The shop's chest tab: the chest on offer with its possible loot, or the countdown to the next, over a tile for each
/// kind.
class ShopLoginRewardContent final : public Content {
public:
    static void Describe(Engine::Fields<ShopLoginRewardContent>& fields);

    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::ShopLoginReward; }

private:
    void OnStart() override;
    void OnEnable() override;
    // The subscriptions last only while the tab is enabled.
    void OnDisable() override { m_subscriptions.Clear(); }

    void UpdateLoginReward();
    void ShowReadyChest();
    void UpdateButtons();
    void OnSecond();
    void UpdateTimers();
    void Claim();
    // The hold comes in by value, so this call owns its own Hold object, which ends with the call
    // unless it is moved on.
    void OnOpen(const LootEventArgs& opened, TapGuard::Hold tap);
    // Works on the caller's hold by reference and does not take it over.
    void EndClaim(TapGuard::Hold& tap);
    Engine::Sprite PictureOf(Core::LootboxType chest) const;

    std::optional<LoginRewardAgent> m_LoginRewardAgent;
    /// From the tap until the claim has failed or its reward dialog has closed.
    TapGuard m_taps;
    Engine::Timer m_countdown;
    // Members are destroyed in reverse order, so the subscriptions go before the timer, the tap
    // guard and the agent.
    ORM::Subscriptions m_subscriptions;

    Engine::Template m_RewardTemplate;
    Engine::Ref<Engine::Object> m_ReadyContainer;
    Engine::Ref<Engine::Image> m_ReadyChestImage;
    Engine::Ref<CustomText> m_ReadyLabel;
    Engine::Ref<Engine::Object> m_ReadyRewardContainer;
    Engine::Ref<ButtonControl> m_ReadyButtonFree;
    Engine::Ref<ButtonControl> m_ReadyButtonAd;
    Engine::Ref<ButtonResourceControl> m_ReadyButtonResource;
    Engine::Ref<Engine::Object> m_TimerContainer;
    Engine::Ref<Engine::Image> m_TimerChestImage;
    Engine::Ref<CustomText> m_TimerText;
    Engine::Ref<Engine::CanvasGroup> m_InfoPanel;
    std::vector<Engine::Ref<ChestInfoItem>> m_ChestInfoItems;
    Engine::Sprite m_ChestBronze;
    Engine::Sprite m_ChestSilver;
    Engine::Sprite m_ChestGold;
    Engine::Template m_BronzeChestModel;
    Engine::Template m_SilverChestModel;
    Engine::Template m_GoldChestModel;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
