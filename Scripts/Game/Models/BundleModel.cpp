/*
 * Scales the bundle up with a slight overshoot, then announces it as opened and bobs it up and
 * down.
 */
#include "Scripts/Game/Models/BundleModel.h"

#include "Engine/Tween/Tween.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Tweens;

ENGINE_BEHAVIOUR(BundleModel);

void BundleModel::OnDisable() { Tweens::Stop(GetTransform()); }

void BundleModel::PlayOpening() {
    Tweens::Scale(GetTransform(), 1.0f, OPEN_DURATION).Eased(Ease::OutBack).Then({this, &BundleModel::Float});
}

void BundleModel::Float() {
    AnnounceOpened();
    // Loops without an end of its own, so OnDisable has to stop it.
    Tweens::MoveLocalY(GetTransform(), 0.1f, 1.0f).Eased(Ease::InOutSine).Loop(Engine::Looping::BackAndForth);
}

} // namespace Velmora::Games::Tidelorn::Game
