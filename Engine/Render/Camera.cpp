/*
 * Tracks the running cameras, converts between world units and screen pixels, and draws the sorted
 * world renderers as the camera sees them. Cameras join the list when enabled and leave it when
 * disabled, so the main one falls back to the one enabled before it.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Render/WorldRenderer.h"

namespace Engine {
namespace {

std::vector<Camera*>& Running() { return Immortal<std::vector<Camera*>>(); }

} // namespace

ENGINE_BEHAVIOUR(Camera);
ENGINE_BEHAVIOUR(BlurSource);

void Camera::Describe(Fields<Camera>& fields) { fields.Add("m_OrthographicSize", &Camera::m_OrthographicSize); }

Camera* Camera::Main() { return Running().empty() ? nullptr : Running().back(); }

Rect Camera::View() const {
    return Rect::FromCenter(GetTransform().Position(), Vec2{Screen::Aspect(), 1.0f} * m_OrthographicSize * 2.0f);
}

Affine Camera::WorldToScreen() const {
    // A screen 1080 pixels high with a size of 5 gives 108 pixels per unit, on both axes.
    const float pixelsPerUnit = Screen::Size().y / (m_OrthographicSize * 2.0f);
    return Affine::From(Screen::Size() * 0.5f - GetTransform().Position() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

void Camera::Draw(Batcher& batcher) const {
    const Affine toScreen = WorldToScreen();
    for (const WorldRenderer* renderer : WorldRenderer::Sorted()) {
        batcher.SetTransform(toScreen * renderer->GetTransform().LocalToWorld());
        renderer->Draw(batcher, *this);
    }
    // The mark comes after the world and before the debug lines, so the blur takes in the former
    // but not the latter.
    if (const auto* blur = GetObject().Get<BlurSource>(); blur && blur->IsRunning())
        batcher.MarkBlurSource(this, blur->Revision());
    DebugLines::Draw(batcher, toScreen);
}

void Camera::OnEnable() { Running().push_back(this); }

void Camera::OnDisable() { std::erase(Running(), this); }

} // namespace Engine
