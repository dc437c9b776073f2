#include "Scripts/Game/UI/Helper/ShopPurchase.h"

#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/Models/BundleModel.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/Store/AssetStore.h"
#include "Scripts/Game/Store/ModelStore.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void ShopPurchase::Run(ButtonControl& button, const std::function<IModal*()>& buy) {
    IModal* dialog = buy();
    if (!dialog) return;
    button.SetIsDisabled(true);
    dialog->OnClose({&button, [&button] { button.SetIsDisabled(false); }});
    PlaySound(SoundName::SFX_ShopItemBuy);
}

void ShopPurchase::BuyBundle(ButtonControl& button, std::shared_ptr<BundleAgent::BundleItem> bundle) {
    Run(button, [&]() -> IModal* {
        if (!bundle || !bundle->Buy()) return nullptr;
        return &ModalManager::Instance()->ShowRewardModal(bundle->Rewards(), ModelOf(*bundle), true);
    });
}

Engine::Template ShopPurchase::ModelOf(const BundleAgent::BundleItem& bundle) {
    const auto& models = AssetStore::Instance()->Model().Bundles();
    const auto found = models.find(bundle.Id());
    return found == models.end() ? Engine::Template() : Engine::Template::Of(found->second->GetObject());
}

} // namespace Velmora::Games::Tidelorn::Game::UI
