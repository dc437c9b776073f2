#pragma once

#include <chrono>

#include "Engine/Scene/Template.h"
#include "Scripts/Core/Initialization/LoadItem.h"
#include "Scripts/ORM/Framework.h"

namespace Engine {
class Camera;
class CanvasGroup;
class TextElement;
} // namespace Engine

namespace Velmora::Games::Tidelorn::ORM {
class ProgressBarBase;
}

namespace Velmora::Games::Tidelorn::Core {

/// Runs the loading screen. It sums the progress of every `ILoadable` in the scene, and when all are done creates the
/// game and fades itself out. A damaged template stops the start in the error dialog, which names its file.
class Loader final : public SingletonBehaviour<Loader> {
public:
    /// Fires in the frame in which the game's objects are created.
    static inline Signal<> OnLoadComplete;

    static void Describe(Engine::Fields<Loader>& fields);
    static bool IsLoading() { return Exists() && Instance()->m_isLoading; }
    float Progress() const { return m_progress; }

    /// Takes an item's latest state. Ignored unless loading is running.
    void UpdateProgress(const LoadItem& loadItem);

    /// Quits: starting the game again is how the player retries.
    void OnRetry();

private:
    void AfterAwake() override;
    void OnStart() override;
    void OnFrame() override;

    void UpdateProgress();
    /// Every one, so that a damaged file is found before the game is made of them.
    Engine::Task<> ReadTemplates();
    /// Until that time, or to the last. False if one was damaged, which stops the start.
    bool ReadTemplates(std::chrono::steady_clock::time_point until);
    void Complete();
    void Fail(const std::string& fault);
    Engine::Task<> ShowFault(std::string fault);
    Engine::Task<> WatchNetwork();
    void FadeOut();
    void RemoveScreen();

    std::vector<LoadItem> m_loadItems;
    std::vector<Engine::Template> m_unreadTemplates;
    bool m_hasListedTemplates = false;
    float m_progress = 0;
    bool m_isLoading = false;
    bool m_hasFailed = false;
    float m_animatedProgress = 0;
    Engine::Template m_gameTemplate;
    Engine::Ref<ORM::ProgressBarBase> m_progressBar;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::TextElement> m_progressText;
    std::vector<Engine::Ref<Engine::Object>> m_destroyables;
    Engine::Ref<Engine::CanvasGroup> m_networkErrorCanvasGroup;
};

} // namespace Velmora::Games::Tidelorn::Core
