/*
 * Fills the shared reward list for a bundle. The rewards are listed and shown in the same call,
 * with no opening step between.
 */
#include "Scripts/Game/UI/Modals/RewardBundleModal.h"

#include "Scripts/Game/Models/BundleModel.h"
#include "Scripts/Game/Store/AssetStore.h"
#include "Scripts/Game/Store/ModelStore.h"
#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(RewardBundleModal);

void RewardBundleModal::Describe(Engine::Fields<RewardBundleModal>& fields) {
    fields.Include<RewardListModal>();
    fields.Add("m_Description", &RewardBundleModal::m_Description);
}

void RewardBundleModal::Init(std::span<const Core::Reward> rewards, const Engine::LocalizedText& name,
                             const Engine::LocalizedText& description, int bundleId) {
    // This comes first, so a bundle without a display model throws before the title or the rewards
    // are touched.
    PlaceModel(Engine::Template::Of(AssetStore::Instance()->Model().GetDisplayBundle(bundleId).GetObject()));
    Modal().SetText(name);
    m_Description->SetText(description);
    ListRewards(rewards);
    ShowRewards();
}

void RewardBundleModal::Claim() {
    // Listeners hear of the claim before the frame starts to close, so they can still read the
    // dialog's rewards.
    OnClose.Invoke(this, this);
    Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
