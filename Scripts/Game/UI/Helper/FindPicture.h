#pragma once

#include "Engine/Core/Guard.h"
#include "Scripts/Game/Store/AssetStore.h"
#include "Scripts/Game/Store/SpriteStore.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Asks the sprite store. A picture that is missing is logged and comes back empty, so that the screen still works.
template <class Picture, class... Keys>
Picture FindPicture(Picture (SpriteStore::*get)(Keys...) const, Keys... keys) {
    Picture picture;
    Engine::Guard([&] { picture = (AssetStore::Instance()->Sprite().*get)(keys...); });
    return picture;
}

} // namespace Velmora::Games::Tidelorn::Game::UI
