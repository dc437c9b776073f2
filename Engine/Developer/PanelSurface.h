#pragma once

#include <deque>

#include "Engine/Input/Input.h"
#include "Engine/Render/Atlas.h"

struct ImGuiContext;

namespace Engine {

class Batcher;

/// Joins the immediate-mode interface library to the engine: it takes the input that is meant for its windows before
/// the game sees it, and draws them over the game.
class PanelSurface final : public Owner {
public:
    PanelSurface();
    ~PanelSurface() override;

    /// The library's widgets may be used between these two.
    void BeginFrame();
    void EndFrame();

private:
    bool Intercept(const InputEvent& event);
    bool IsOverWindow(Vec2 pixel) const;
    void FeedInput();
    void Draw(Batcher& batcher) const;

    ImGuiContext* m_context;
    AtlasRegion m_font;
    std::deque<InputEvent> m_events;
    bool m_hasTouch = false;
    bool m_wasTyping = false;
};

} // namespace Engine
