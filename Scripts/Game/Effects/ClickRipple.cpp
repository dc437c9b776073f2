/*
 * Plays one ripple from start to finish: it starts transparent, fades in while it grows, waits,
 * fades out and then destroys its object.
 */
#include "Scripts/Game/Effects/ClickRipple.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

constexpr float OPEN_SCALE = 0.13f;
// Counted from OnStart, so it includes the fade-in. With the default times the object is gone
// after about 0.3 + 0.2 = 0.5 seconds.
constexpr double SECONDS_SHOWN = 0.3;

} // namespace

ENGINE_BEHAVIOUR(ClickRipple);

void ClickRipple::Describe(Fields<ClickRipple>& fields) {
    fields.Add("m_FadeOutTime", &ClickRipple::m_FadeOutTime);
    fields.Add("m_FadeInTime", &ClickRipple::m_FadeInTime);
    fields.Add("m_ClickTween", &ClickRipple::m_ClickTween);
}

void ClickRipple::OnAnimationEnd() {
    Tweens::Fade(*m_spriteRenderer, 0, m_FadeOutTime).Then({this, &ClickRipple::Kill});
}

void ClickRipple::Kill() { GetObject().Destroy(); }

void ClickRipple::OnCreate() {
    m_spriteRenderer = &GetObject().Require<SpriteRenderer>();
    // Only the alpha is cleared, so the fade in OnStart brings back the sprite's own tint.
    m_spriteRenderer->SetTint(m_spriteRenderer->Tint().WithAlpha(0));
}

void ClickRipple::OnStart() {
    Tweens::Fade(*m_spriteRenderer, 1, m_FadeInTime);
    Tweens::Scale(GetTransform(), OPEN_SCALE, m_ClickTween).Eased(Ease::OutBack);
    PlaySound(SoundName::SFX_Ripple);
    Delay(SECONDS_SHOWN, {this, &ClickRipple::OnAnimationEnd}, TimeBase::Real);
}

} // namespace Velmora::Games::Tidelorn::Game
