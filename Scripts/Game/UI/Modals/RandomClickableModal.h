#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game {
class RandomClickableAgent;
struct LootEventArgs;
} // namespace Velmora::Games::Tidelorn::Game

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Offers to open a shooting star that the player has caught, for an advert or for free.
class RandomClickableModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<RandomClickableModal>& fields);

    using ModalContent::Init;
    void Init(RandomClickableAgent& agent);
    /// The star's reward is lost.
    void Cancel();

private:
    void OnCreate() override;

    void ShowButtons(bool show);
    void Claim();
    void OnClaimed(const LootEventArgs& loot);
    void OnFailed();

    Engine::Ref<RandomClickableAgent> m_agent;
    /// Busy while this dialog's claim is under way.
    TapGuard m_taps;

    /// What the reward dialog opens.
    Engine::Template m_Model;
    Engine::Ref<ButtonControl> m_OpenFreeButton;
    Engine::Ref<ButtonControl> m_OpenVideoButton;
    Engine::Ref<ButtonControl> m_CancelButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
