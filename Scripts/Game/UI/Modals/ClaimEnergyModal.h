#pragma once

#include <optional>

#include "Scripts/Game/Agents/AFKAgent.h"
#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game {
class IModelOpenable;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class CustomText;

/// Pays what the creatures earned while the player was away, or during a time skip: once for free, twice for an advert,
/// or three times for currency. It ends only through a claim.
class ClaimEnergyModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<ClaimEnergyModal>& fields);

    using ModalContent::Init;
    /// A span of zero stands for the time since the player was last online.
    void Init(Engine::TimeSpan timeSpan = {});

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnQuit() override;

    void UpdateDisplay();
    void UpdateButtons();
    void OnClickSingleFree() { Claim(&AFKAgent::Collect); }
    void OnClickDoubleAd() { Claim(&AFKAgent::CollectDouble); }
    void OnClickTripleBuy() { Claim(&AFKAgent::CollectTriple); }
    void Claim(void (AFKAgent::*collect)(AFKAgent::Answer));
    void OnCollectSuccess();
    void CloseSoon();

    std::optional<AFKAgent> m_afkAgent;
    /// From a claim until it has been answered; after a success nothing more can be claimed.
    TapGuard m_taps;
    bool m_isPaid = false;

    Engine::Ref<ButtonResourceControl> m_DefaultRewardDisp;
    /// Optional.
    Engine::Ref<ButtonResourceControl> m_EventRewardDisp;
    Engine::Ref<IModelOpenable> m_OpenableModel;
    Engine::Ref<CustomText> m_Text;
    Engine::Ref<ButtonResourceControl> m_ButtonTripleBuy;
    Engine::Ref<ButtonControl> m_ButtonDoubleAd;
    Engine::Ref<ButtonControl> m_ButtonSingleFree;
    Engine::Ref<ButtonControl> m_ButtonDoubleFree;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
