#pragma once

#include <vector>

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/CoreElements/CreaturePuppetController.h"

namespace Velmora::Games::Tidelorn::Minigames {

/// A slideshow of announcements. It starts with the first, and shows the next as a puppet reaches each waypoint.
class MeditationController final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<MeditationController>& fields);

    /// Clears the stage, then brings that one in.
    Engine::Task<> ShowAnnouncement(int index);
    void OnNext(int index);

private:
    void OnCreate() override;
    void OnStart() override { ShowAnnouncement(0); }
    void OnDestroy() override;
    void TweenPanel(Engine::CanvasGroup& panel, float alpha, float scale) const;

    int m_currentIndex = 0;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_Announcements;
    float m_TransitionTime = 0.2f;
    /// Optional. A signal calls its bindings only if it also has an observer, so this one observes.
    Engine::Ref<Game::CreaturePuppetController> m_Puppet;
};

} // namespace Velmora::Games::Tidelorn::Minigames
