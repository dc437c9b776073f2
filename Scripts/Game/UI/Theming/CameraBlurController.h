#pragma once

#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Switches the blur of the camera on its object off while the player saves energy, and has the dialogs that hide the
/// whole aquarium take a new picture of it when its look changes behind them.
class CameraBlurController final : public SuperBehaviour {
public:
    void UpdateImageSource();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { UpdateImageSource(); }
    void RefreshPicture();

    ORM::Subscriptions m_subscriptions;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
