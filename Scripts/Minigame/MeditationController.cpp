/*
 * Shows announcements by fading and scaling their canvas groups. OnCreate hides them all, then the
 * start and each signal from the puppet call ShowAnnouncement, which sends every panel out, waits
 * for that transition and brings the chosen one in.
 */
#include "Scripts/Minigame/MeditationController.h"

#include "Engine/Tween/Tween.h"

namespace Velmora::Games::Tidelorn::Minigames {

using namespace Engine;

namespace {

constexpr float HIDDEN_SCALE = 0.7f;

} // namespace

ENGINE_BEHAVIOUR(MeditationController);

void MeditationController::Describe(Fields<MeditationController>& fields) {
    fields.Add("m_Announcements", &MeditationController::m_Announcements);
    fields.Add("m_TransitionTime", &MeditationController::m_TransitionTime);
    fields.Add("m_Puppet", &MeditationController::m_Puppet);
    fields.Action("OnNext", &MeditationController::OnNext);
}

Task<> MeditationController::ShowAnnouncement(int index) {
    for (const auto& panel : m_Announcements) {
        if (panel) TweenPanel(*panel, 0, HIDDEN_SCALE);
    }
    co_await RealSeconds(m_TransitionTime);
    // With three announcements, indices 0 to 2 pass. The check comes after the wait, so the panels
    // have already been sent out when it throws.
    if (index < 0 || index >= std::ssize(m_Announcements)) {
        throw OutOfRangeError(fmt::format("There is no announcement {}.", index));
    }
    // An empty slot within the range shows nothing.
    if (const auto& panel = m_Announcements[index]) TweenPanel(*panel, 1, 1);
}

void MeditationController::OnNext(int index) {
    m_currentIndex = index;
    ShowAnnouncement(index);
}

void MeditationController::OnCreate() {
    for (const auto& panel : m_Announcements) {
        if (!panel) continue;
        // This is the same pose that panels are sent out to, so the first announcement enters like
        // the later ones.
        panel->SetAlpha(0);
        panel->GetTransform().SetLocalScale(HIDDEN_SCALE);
    }
    if (m_Puppet) m_Puppet->OnNext.Subscribe({this, &MeditationController::OnNext});
}

void MeditationController::OnDestroy() {
    // The fades belong to the panels, which may outlive the slideshow.
    for (const auto& panel : m_Announcements) {
        if (!panel) continue;
        // The fade runs on the group and the scaling on its transform, so each needs its own stop.
        Tweens::Stop(*panel);
        Tweens::Stop(panel->GetTransform());
    }
}

void MeditationController::TweenPanel(CanvasGroup& panel, float alpha, float scale) const {
    Tweens::Fade(panel, alpha, m_TransitionTime);
    Tweens::Scale(panel.GetTransform(), scale, m_TransitionTime);
}

} // namespace Velmora::Games::Tidelorn::Minigames
