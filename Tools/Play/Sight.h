#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Behaviour.h"
#include "Tools/Play/Words.h"

namespace Play {

/// What a player sees at one moment. It holds until the next frame.
class Sight {
public:
    struct Text {
        Engine::Object* Object;
        Engine::Rect Rect;
        std::string Words;
        bool Fits;
    };
    struct Control {
        Engine::Object* Object;
        Engine::Rect Rect;
        bool IsEnabled;
    };

    Sight();

    /// The middle of what a target names, in the engine's pixels. Throws if it is hidden, off screen or covered.
    /// A target is `Class.m_Field`, `"a text"` or `/End/Of/Path`; `[n]` after it picks among several.
    Engine::Vec2 PointOf(std::string_view target) const;
    /// Whether a tap on it would count.
    bool IsEnabled(std::string_view target) const;

    /// The fields that refer to each object, as "Class.m_Field".
    static std::multimap<Engine::Object*, std::string, std::less<>> FieldNames();
    static std::string Mode();
    /// How large the player's creature is drawn, once it has a body.
    static std::optional<float> PlayerSize();
    Json ToJson() const;

    std::vector<std::string> Screens;
    std::vector<std::string> Dialogs;
    std::vector<Text> Texts;
    std::vector<Control> Controls;

private:
    struct Shown {
        Engine::Object* Object;
        Engine::Rect Rect;
    };

    void Note(const Shown& shown);
    bool IsCovered(const Shown& shown) const;
    /// Those that can be seen and are not covered, back to front.
    std::vector<Shown> Find(std::string_view name) const;
    std::string TextOn(const Engine::Object& control) const;

    std::vector<Shown> m_shown;
};

} // namespace Play
