#pragma once

#include "Engine/UI/Graphic.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// An invisible area that stops touches. In debug mode it shows in red.
class NonRenderingGraphicElement final : public Engine::Graphic {
public:
    static void Describe(Engine::Fields<NonRenderingGraphicElement>& fields);

    void Draw(Engine::Batcher& batcher, Engine::Color tint) override;

private:
    void OnCreate() override;

    bool m_debugMode = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
