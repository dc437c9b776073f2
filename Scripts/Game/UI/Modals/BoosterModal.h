#pragma once

#include <optional>

#include "Scripts/Game/Agents/BoostAgent.h"
#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class CustomText;
class ProgressBarControl;

/// Shows the income boost and sells more of it: four hours for currency, or two for an advert.
class BoosterModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<BoosterModal>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void UpdateDisplay();
    void OnBoostBuyClick();
    void OnBoostAdClick();

    std::optional<BoostAgent> m_BoostAgent;
    /// The dialog stays open after a purchase, so the second half of a double tap would buy again.
    TapGuard m_taps;
    /// The whole minutes that were left at the last `UpdateDisplay`.
    std::chrono::minutes m_shownTimeLeft{};

    /// The buttons' labels while a boost runs, and while none does.
    Engine::LocalizedText m_ButtonBoostText;
    Engine::LocalizedText m_ButtonAddText;
    Engine::Ref<Engine::Object> m_BoosterIconX2;
    Engine::Ref<Engine::Object> m_BoosterIconX3;
    Engine::Ref<Engine::Object> m_CTATransform;
    Engine::Ref<Engine::Object> m_BoostTransform;
    Engine::Ref<CustomText> m_BoostLabel;
    Engine::Ref<CustomText> m_BoostDescription;
    Engine::Ref<ProgressBarControl> m_BoostProgressBar;
    Engine::Ref<ButtonResourceControl> m_BoostBuyButton;
    Engine::Ref<ButtonControl> m_BoostAdButton;
    Engine::Ref<ButtonControl> m_BoostFreeButton;
    Engine::Ref<Engine::Object> m_BoostAdButtonObject;
    Engine::Ref<Engine::Object> m_BoostFreeButtonObject;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
