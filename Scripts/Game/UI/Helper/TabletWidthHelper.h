#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// On a tablet, narrows its object to the width of the content panel and centres it.
class TabletWidthHelper final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<TabletWidthHelper>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateWidth(); }
    void UpdateWidth();

    /// The object's horizontal layout on a phone. The vertical one is the same on both, and others may change it.
    struct {
        float AnchorMin, AnchorMax, Pivot, Position, Size;
    } m_mobile{};

    /// Left free on each side.
    int m_borderSize = 0;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
