/*
 * Holds the steps that a reward dialog goes through: PlaceModel puts in the model, ListRewards
 * builds the hidden lines, and ShowRewards fades them in while the model rises. ListRewards has to
 * run before ShowRewards, as both work on the same two canvas groups. The claim button calls
 * Claim, which the derived class supplies.
 */
#include "Scripts/Game/UI/Modals/RewardListModal.h"

#include <algorithm>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/RewardControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

// Adds each reward to the first one in the list that it can merge with, and otherwise appends it.
// If coins merge, then 5 coins, 1 gem and 3 coins become 8 coins and 1 gem.
std::vector<Core::Reward> Merged(std::span<const Core::Reward> rewards) {
    std::vector<Core::Reward> merged;
    for (const Core::Reward& reward : rewards) {
        const auto like = std::ranges::find_if(merged, [&](const auto& other) { return other.IsMergeable(reward); });
        if (like == merged.end()) {
            merged.push_back(reward);
        } else {
            *like = *like + reward;
        }
    }
    return merged;
}

} // namespace

void RewardListModal::Describe(Engine::Fields<RewardListModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_RewardTemplate", &RewardListModal::m_RewardTemplate);
    fields.Add("m_RewardContainer", &RewardListModal::m_RewardContainer);
    fields.Add("m_RewardCanvasGroup", &RewardListModal::m_RewardCanvasGroup);
    fields.Add("m_ModelContainer", &RewardListModal::m_ModelContainer);
    fields.Add("m_ClaimCanvasGroup", &RewardListModal::m_ClaimCanvasGroup);
    fields.Add("m_ClaimButton", &RewardListModal::m_ClaimButton);
    fields.Add("m_ModelYOffset", &RewardListModal::m_ModelYOffset);
    fields.Add("m_TransitionDuration", &RewardListModal::m_TransitionDuration);
}

void RewardListModal::OnCreate() { m_ClaimButton->OnClick.Subscribe({this, &RewardListModal::Claim}); }

Engine::Object& RewardListModal::PlaceModel(const Engine::Template& model) {
    return model.Instantiate(&m_ModelContainer->GetObject());
}

void RewardListModal::ListRewards(std::span<const Core::Reward> rewards) {
    m_rewards = Merged(rewards);
    for (const Core::Reward& reward : m_rewards) {
        m_RewardTemplate.Instantiate<RewardControl>(m_RewardContainer.Get()).Init(reward, false, true);
    }
    for (const auto& group : {m_RewardCanvasGroup, m_ClaimCanvasGroup}) {
        group->SetAlpha(0);
        // Input goes off along with the alpha, so that the claim button cannot be pressed while it
        // is unseen.
        group->SetTakesInput(false);
    }
}

void RewardListModal::ShowRewards() {
    for (const auto& group : {m_RewardCanvasGroup, m_ClaimCanvasGroup}) {
        group->SetTakesInput(true);
        Engine::Tweens::Fade(*group, 1, m_TransitionDuration);
    }
    // The target counts from where the container is now: from a y of 40 with an offset of 100 it
    // rises to 140, and a second call would aim higher still.
    const Engine::Vec2 raised = m_ModelContainer->AnchoredPosition() + Engine::Vec2{0, m_ModelYOffset};
    Engine::Tweens::MoveAnchored(*m_ModelContainer, raised, m_TransitionDuration);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
