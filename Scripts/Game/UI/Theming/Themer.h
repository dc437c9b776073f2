#pragma once

#include "Engine/UI/Graphic.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Keeps the graphic on its object in one of the theme's colours, and blends over when the theme changes.
class Themer : public SuperBehaviour {
public:
    static constexpr float ANIMATION_DURATION = 0.2f;

    void UpdateIconColor(bool animate);

private:
    virtual Engine::Color ThemeColor() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdatedGameState() { UpdateIconColor(true); }
};

class BorderThemer final : public Themer {
    Engine::Color ThemeColor() const override;
};

class BoxThemer : public Themer {
    Engine::Color ThemeColor() const override;
};

class BoxActiveThemer final : public BoxThemer {
    Engine::Color ThemeColor() const override;
};

class IconThemer final : public Themer {
    Engine::Color ThemeColor() const override;
};

class TextThemer final : public Themer {
public:
    void UpdateTextColor(bool animate) { UpdateIconColor(animate); }

private:
    Engine::Color ThemeColor() const override;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
