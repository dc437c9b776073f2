#pragma once

#include <functional>
#include <memory>

#include "Engine/Scene/Template.h"
#include "Scripts/Game/Agents/BundleAgent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class IModal;

/// What a buy button of the shop does.
namespace ShopPurchase {

/// `buy` grants, and returns the dialog that shows it, or null if it failed. The button stays disabled until that
/// dialog has closed, so a double tap buys once.
void Run(ButtonControl& button, const std::function<IModal*()>& buy);

void BuyBundle(ButtonControl& button, std::shared_ptr<BundleAgent::BundleItem> bundle);

/// Empty if the model store has none for this bundle.
Engine::Template ModelOf(const BundleAgent::BundleItem& bundle);

} // namespace ShopPurchase

} // namespace Velmora::Games::Tidelorn::Game::UI
