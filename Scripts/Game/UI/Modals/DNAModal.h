#pragma once

#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;
class ProgressBarControl;

/// The DNA ladder: the multipliers of the levels around the player's own, and the progress towards the next.
class DNAModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<DNAModal>& fields);

private:
    void OnEnable() override;
    void OnStart() override { UpdateDisplay(); }
    void OnDisable() override;
    void UpdateDisplay();

    Engine::Ref<CustomText> m_ModifierLabel;
    Engine::Ref<ProgressBarControl> m_ProgressBar;
    /// From two levels below the player's to three above.
    Engine::Ref<CustomText> m_Text01, m_Text02, m_Text03, m_Text04, m_Text05, m_Text06;
    /// The rungs below the player's own, hidden where the ladder has none.
    Engine::Ref<Engine::Object> m_Text01Transform, m_Text02Transform;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
