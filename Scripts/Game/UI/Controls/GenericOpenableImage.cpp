/*
 * Plays the pop of a picture reward: OnEnable halves the scale, PlayOpening grows it to 1 while
 * particles and two glows start behind it, and OnPopped reports the end. The picture itself is
 * only passed through to the image.
 */
#include "Scripts/Game/UI/Controls/GenericOpenableImage.h"

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Models/Reveal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(GenericOpenableImage);

void GenericOpenableImage::Describe(Engine::Fields<GenericOpenableImage>& fields) {
    fields.Add("m_Image", &GenericOpenableImage::m_Image);
    fields.Add("m_particle", &GenericOpenableImage::m_particle);
    fields.Add("m_glow", &GenericOpenableImage::m_glow);
    fields.Add("m_glow2", &GenericOpenableImage::m_glow2);
}

Engine::Sprite GenericOpenableImage::Sprite() const { return m_Image->GetSprite(); }

void GenericOpenableImage::SetSprite(Engine::Sprite sprite) { m_Image->SetSprite(sprite); }

// Has to come before PlayOpening, whose tween starts from whatever scale it finds.
void GenericOpenableImage::OnEnable() { GetTransform().SetLocalScale(GetTransform().LocalScale() / 2.0f); }

void GenericOpenableImage::OnDisable() { Reveal::StopAll(GetObject()); }

void GenericOpenableImage::PlayOpening() {
    Reveal::ShowParticles(*m_particle, 0.7f);
    Reveal::Burst(*m_particle);
    Reveal::Bloom(*m_glow, Reveal::INNER_HALO);
    Reveal::Bloom(*m_glow2, Reveal::OUTER_HALO);
    // OutBack swings a little past full size before it settles, which gives the pop its bounce.
    Engine::Tweens::Scale(GetTransform(), 1.0f, OPEN_DURATION)
        .Eased(Engine::Ease::OutBack)
        .Then({this, &GenericOpenableImage::OnPopped});
}

void GenericOpenableImage::OnPopped() {
    // Announced from the tween's end, so listeners hear of it after OPEN_DURATION and not when the
    // opening starts. The particles begin to fade only now.
    AnnounceOpened();
    Reveal::FadeParticles(*m_particle);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
