/*
 * Tints the graphic on its object with a colour of the theme. The base class does the listening
 * and the tinting, and each derived class supplies only its colour through ThemeColor.
 */
#include "Scripts/Game/UI/Theming/Themer.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Helpers/ColorHelper.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/UI/Text/FontColor.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameStateEvents;
using Themed = Core::ColorHelper::Themed;

ENGINE_BEHAVIOUR(BorderThemer);
ENGINE_BEHAVIOUR(BoxThemer);
ENGINE_BEHAVIOUR(BoxActiveThemer);
ENGINE_BEHAVIOUR(IconThemer);
ENGINE_BEHAVIOUR(TextThemer);

void Themer::UpdateIconColor(bool animate) {
    auto& graphic = GetObject().Require<Engine::Graphic>();
    if (animate) {
        // The colour is worked out once, when the tween starts; a later theme needs another call.
        Engine::Tweens::Tint(graphic, ThemeColor(), ANIMATION_DURATION);
    } else {
        graphic.SetTint(ThemeColor());
    }
}

void Themer::OnEnable() {
    GameStateEvents::OnUpdatedSettings.Subscribe({this, &Themer::OnUpdatedGameState});
    // Settings may have changed while this was disabled. Setting the tint at once avoids a visible
    // fade from the old colour.
    UpdateIconColor(false);
}

void Themer::OnDisable() { GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &Themer::OnUpdatedGameState}); }

Engine::Color BorderThemer::ThemeColor() const { return Themed::BorderColor(); }
Engine::Color BoxThemer::ThemeColor() const { return Themed::BoxColor(); }
Engine::Color BoxActiveThemer::ThemeColor() const { return Themed::BoxActiveColor(); }
Engine::Color IconThemer::ThemeColor() const { return Themed::IconColor(); }
// Going through ToColor gives plain texts the same colour as a CustomText with the default role.
Engine::Color TextThemer::ThemeColor() const { return ToColor(FontColor::Default); }

} // namespace Velmora::Games::Tidelorn::Game::UI
