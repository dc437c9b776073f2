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
    /// Their rungs.
    Engine::Ref<Engine::Object> m_Text01Transform, m_Text02Transform, m_Text03Transform, m_Text04Transform,
        m_Text05Transform, m_Text06Transform;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
