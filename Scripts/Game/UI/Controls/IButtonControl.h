#pragma once

#include "Engine/Localization/LocalizedText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// What the three kinds of button have in common for a screen.
class IButtonControl {
public:
    virtual ~IButtonControl() = default;

    virtual bool IsDisabled() const = 0;
    virtual void SetIsDisabled(bool isDisabled) = 0;
    virtual const Engine::LocalizedText& Text() const = 0;
    virtual void SetText(Engine::LocalizedText text) = 0;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
