#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// What the two reward dialogs share: a model that rises to make room for one line to each kind of reward, and a
/// button to claim them. The rewards have been granted already.
class RewardListModal : public ModalContent {
public:
    static void Describe(Engine::Fields<RewardListModal>& fields);

    /// Those of one kind are summed, in the place of the first.
    const std::vector<Core::Reward>& Rewards() const { return m_rewards; }

protected:
    void OnCreate() override;
    virtual void Claim() = 0;

    Engine::Object& PlaceModel(const Engine::Template& model);
    /// Writes the lines, which stay hidden until `ShowRewards`.
    void ListRewards(std::span<const Core::Reward> rewards);
    void ShowRewards();

private:
    std::vector<Core::Reward> m_rewards;

    Engine::Template m_RewardTemplate;
    Engine::Ref<Engine::Object> m_RewardContainer;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    Engine::Ref<Engine::Transform> m_ModelContainer;
    Engine::Ref<Engine::CanvasGroup> m_ClaimCanvasGroup;
    Engine::Ref<ButtonControl> m_ClaimButton;
    /// In canvas units.
    float m_ModelYOffset = 0;
    float m_TransitionDuration = 0.5f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
