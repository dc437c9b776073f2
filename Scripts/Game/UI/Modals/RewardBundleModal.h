#pragma once

#include "Scripts/Game/UI/Modals/RewardListModal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// Shows a bundle with its name, its description and its rewards, all at once.
class RewardBundleModal final : public RewardListModal {
public:
    /// The player has pressed the claim button.
    static inline Signal<Engine::Ref<RewardBundleModal>> OnClose;

    static void Describe(Engine::Fields<RewardBundleModal>& fields);

    using RewardListModal::Init;
    /// Throws for a bundle without a display model.
    void Init(std::span<const Core::Reward> rewards, const Engine::LocalizedText& name,
              const Engine::LocalizedText& description, int bundleId);

private:
    void Claim() override;

    Engine::Ref<CustomText> m_Description;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
