/*
 * Blocks the pointer over its area whether or not it is drawn, because OnCreate sets that without
 * regard to m_debugMode. The flag decides only about the drawing.
 */
#include "Scripts/Game/UI/Controls/NonRenderingGraphicElement.h"

#include "Engine/Render/Batcher.h"
#include "Scripts/Core/Helpers/ColorHelper.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(NonRenderingGraphicElement);

void NonRenderingGraphicElement::Describe(Engine::Fields<NonRenderingGraphicElement>& fields) {
    fields.Add("m_debugMode", &NonRenderingGraphicElement::m_debugMode);
}

void NonRenderingGraphicElement::Draw(Engine::Batcher& batcher, Engine::Color tint) {
    if (m_debugMode) batcher.DrawRect(GetTransform().LocalRect(), tint);
}

void NonRenderingGraphicElement::OnCreate() {
    // Partly transparent, so that in debug mode what lies beneath can still be seen.
    SetTint(Core::ColorHelper::Red().WithAlpha(0.6f));
    SetBlocksPointer(true);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
