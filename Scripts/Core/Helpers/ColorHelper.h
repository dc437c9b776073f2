/*
 * Offers colours as functions, in two layers: fixed values, and the nested themed set, which picks
 * among them by asking IsDark on each call. Nothing is cached, so a colour fetched after a theme
 * change is already the new one, while a colour stored earlier stays as it was.
 */
#pragma once

#include "Engine/Math/Color.h"

namespace Velmora::Games::Tidelorn::Core {

/// The game's fixed palette, and the colours that follow the player's theme.
class ColorHelper {
public:
    using Color = Engine::Color;

    /// Dark until the settings are loaded.
    struct Themed {
        // Background, border and default font do not ask for the theme; boxes and descriptions do.
        static Color BGColor() { return Black(); }
        static Color BoxColor() { return IsDark() ? BoxBlack() : BoxWhite(); }
        static Color BoxActiveColor() { return IsDark() ? BoxActiveBlack() : BoxActiveWhite(); }
        static Color BorderColor() { return DefaultFontColor(); }
        static Color DefaultFontColor() { return White(); }
        /// Panels are dark in both themes, so this is never a dark grey.
        static Color DescriptionFontColor() { return IsDark() ? LightGray() : WhiteT(8); }
        static Color HighlightFontColor() { return Yellow(); }
        static Color IconColor() { return DefaultFontColor(); }

    private:
        static bool IsDark();
    };

    static constexpr Color LightBlack() { return {0.2f, 0.2f, 0.2f}; }
    static constexpr Color LightDarkGray() { return {0.35f, 0.35f, 0.35f}; }
    static constexpr Color LightGray() { return {0.75f, 0.75f, 0.75f}; }
    static constexpr Color DarkGray() { return {0.1f, 0.1f, 0.1f}; }
    static constexpr Color LightBlue() { return {0.27f, 0.38f, 0.49f}; }
    static constexpr Color Orange() { return {0.95f, 0.5f, 0.0f}; }
    static constexpr Color FallbackBaseColor() { return {0.0f, 0.93f, 0.76f}; }
    static constexpr Color FallbackAccentColor() { return {1.0f, 0.99f, 0.66f}; }
    // Passes 1 on the way: green is 0.93 + 0.3 * 0.99 = 1.227 after Add, and darkening by 0.3
    // brings it to about 0.86. Clamping in Add would give 0.7 instead.
    static Color FallbackBGColor() { return Darken(Add(FallbackBaseColor(), FallbackAccentColor(), 0.3f), 0.3f); }

    /// White or black, so many tenths opaque.
    static constexpr Color WhiteT(int tenths) { return White().WithAlpha(static_cast<float>(tenths) / 10.0f); }
    static constexpr Color BlackT(int tenths) { return Black().WithAlpha(static_cast<float>(tenths) / 10.0f); }

    // Boxes are translucent, so they tint what lies behind them: BlackT(2) is black at 0.2
    // opacity, and the active box doubles that to 0.4.
    static constexpr Color BoxBlack() { return BlackT(2); }
    // 0.12 is not a whole number of tenths, so WhiteT cannot express it.
    static constexpr Color BoxWhite() { return White().WithAlpha(0.12f); }
    static constexpr Color BoxActiveBlack() { return BlackT(4); }
    static constexpr Color BoxActiveWhite() { return White().WithAlpha(0.26f); }

    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Transparent() { return Clear(); }

    /// Not clamped.
    static constexpr Color Add(Color a, Color b, float weigth) { return a + b * weigth; }
    /// A share of the way to opaque black, or to opaque white.
    static Color Darken(Color color, float amount);
    // An amount of 0 keeps the colour and 1 gives white: DarkGray lightened by 0.5 goes from 0.1
    // to 0.55.
    static Color Lighten(Color color, float amount);
};

} // namespace Velmora::Games::Tidelorn::Core
