#pragma once

#include <memory>

#include "Engine/UI/Image.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {
class AchievementEntry;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;
class ProgressBarControl;

/// One achievement in a list, with its progress, or the button that claims it, or the mark that it was claimed.
class AchievementItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<AchievementItem>& fields);

    void Init(std::shared_ptr<AchievementEntry> achievement);
    const AchievementEntry& Achievement() const { return *m_achievement; }
    bool IsHidden() const;

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void UpdateVisuals();
    void Claim();
    void OnClaimed();
    Engine::Sprite Icon() const;

    std::shared_ptr<AchievementEntry> m_achievement;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Object> m_Wrapper;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<CustomText> m_Title;
    Engine::Ref<CustomText> m_Description;
    Engine::Ref<Engine::Object> m_ClaimedIcon;
    Engine::Ref<Engine::Object> m_RewardsWrapper;
    Engine::Ref<CustomText> m_Rewards;
    Engine::Ref<ButtonControl> m_ClaimButton;
    Engine::Ref<ButtonControl> m_ClaimButtonDisabled;
    Engine::Ref<ProgressBarControl> m_ProgressBar;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
