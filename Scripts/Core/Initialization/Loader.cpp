/*
 * Drives the loading screen from the first frame to the running game. Load items report in through
 * UpdateProgress, which keeps the latest copy of each and recomputes the total, while templates
 * are read in short slices alongside. Once the total is reached, Complete reads the remaining
 * templates, adds the game's scene, announces it and starts the fade. m_isLoading gates all of
 * this: the frame updates, the network watch and the slices stop when it turns false, on success
 * as on failure.
 */
#include "Scripts/Core/Initialization/Loader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Host/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextElement.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Core/Manager/NetworkReporter.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/ORM/Managers.h"
#include "Scripts/ORM/ProgressBarBase.h"

namespace Velmora::Games::Tidelorn::Core {

using namespace Engine;

namespace {

constexpr float BAR_EASE_SECONDS = 10;
constexpr float FADE_DELAY_SECONDS = 0.2f;
constexpr float FADE_SECONDS = 0.5f;
/// Reading templates changes nothing in the game, so a slice of real time leaves the harness's runs alike.
constexpr std::chrono::milliseconds READING_SLICE{2};

} // namespace

ENGINE_BEHAVIOUR(Loader);

void Loader::Describe(Fields<Loader>& fields) {
    fields.Add("m_gameTemplate", &Loader::m_gameTemplate);
    fields.Add("m_progressBar", &Loader::m_progressBar);
    fields.Add("m_canvasGroup", &Loader::m_canvasGroup);
    fields.Add("m_camera", &Loader::m_camera);
    fields.Add("m_progressText", &Loader::m_progressText);
    fields.Add("m_destroyables", &Loader::m_destroyables);
    fields.Add("m_networkErrorCanvasGroup", &Loader::m_networkErrorCanvasGroup);
    fields.Action("OnRetry", &Loader::OnRetry);
}

void Loader::UpdateProgress(const LoadItem& loadItem) {
    if (!m_isLoading) return;
    // Items are matched by name, so two steps sharing a name would overwrite each other.
    const auto known = std::ranges::find(m_loadItems, loadItem.Name(), &LoadItem::Name);
    if (known != m_loadItems.end()) {
        *known = loadItem;
    } else {
        m_loadItems.push_back(loadItem);
    }
    UpdateProgress();
}

void Loader::OnRetry() { Application::Quit(); }

void Loader::AfterAwake() {
    // Silence, until the player's settings have been loaded.
    Audio::SetBusVolume("bus:/SFX", 0);
    Audio::SetBusVolume("bus:/Music", 0);
}

void Loader::OnStart() {
    // Progress made before this point is not lost: reports were ignored until now, but each item
    // is copied with what it has already reached.
    for (const ILoadable* loadable : Scene::FindAll<ILoadable>()) m_loadItems.push_back(loadable->LoadItem());
    m_progressBar->SetValue(0);
    // Must be set before the calls below: WatchNetwork loops only while it is true, and
    // UpdateProgress completes only then, which it may do at once.
    m_isLoading = true;
    WatchNetwork();
    ReadTemplates();
    UpdateProgress();
}

Task<> Loader::ReadTemplates() {
    // From the second frame on, a little in each while the rest loads; what is left is read at the end.
    do {
        co_await NextFrame();
    } while (m_isLoading && ReadTemplates(std::chrono::steady_clock::now() + READING_SLICE) &&
             !m_unreadTemplates.empty());
}

bool Loader::ReadTemplates(std::chrono::steady_clock::time_point until) {
    try {
        // The list is made on the first call only; later slices continue where the last one
        // stopped.
        if (!std::exchange(m_hasListedTemplates, true)) {
            m_unreadTemplates = Template::All();
            // The game's scene last, since making it reads the most.
            std::ranges::reverse(m_unreadTemplates);
        }
        while (!m_unreadTemplates.empty() && std::chrono::steady_clock::now() < until) {
            m_unreadTemplates.back().Read();
            // Removed only after a successful read, so a template that throws stays in the list.
            m_unreadTemplates.pop_back();
        }
        return true;
    } catch (const DataError& fault) {
        Fail(fault.what());
        return false;
    }
}

void Loader::Fail(const std::string& fault) {
    // Shown here, rather than stopping the game: the error dialog can say it.
    Assets::TakeDamaged();
    // Only the first fault is logged and shown.
    if (std::exchange(m_hasFailed, true)) return;
    // Also keeps Complete from running, so no game is created after a fault.
    m_isLoading = false;
    Log::Error("Loader: {}", fault);
    ShowFault(fault);
}

// Takes the text by value, because the caller's string may be gone while this waits for the dialog
// manager.
Task<> Loader::ShowFault(std::string fault) {
    while (!ORM::Managers::Modal()) co_await Seconds(0.5);
    ORM::Managers::Modal()->DisplayError(fault, {});
}

void Loader::OnFrame() {
    if (!m_isLoading) return;
    // Covers a share of the remaining gap: with 0.5 to go, a frame of 0.1 s moves the bar by 0.5 *
    // 0.01 = 0.005. The clamp keeps a long frame from overshooting.
    m_animatedProgress +=
        (m_progress - m_animatedProgress) * std::clamp(TLTime::DeltaTime() / BAR_EASE_SECONDS, 0.0f, 1.0f);
    m_progressBar->SetValue(m_animatedProgress);

    std::string lines;
    for (const LoadItem& item : m_loadItems) lines += item.ToString() + '\n';
    m_progressText->SetText(lines);
}

void Loader::UpdateProgress() {
    float done = 0;
    float total = 0;
    for (const LoadItem& item : m_loadItems) {
        done += item.LoadProgress();
        total += item.LoadTotal();
    }
    // Items weigh by their units: 1 of 1 and 2 of 4 make 3 / 5 = 0.6. Without any units the result
    // is 0, so an empty list never completes.
    m_progress = total > 0 ? done / total : 0;
    if (m_progress >= 1 && m_isLoading) Complete();
}

void Loader::Complete() {
    Log::Info("Loader: Load Complete");
    // Cleared first, so that reports arriving while the scene is created cannot complete the
    // loading again.
    m_isLoading = false;
    m_progress = m_animatedProgress = 1;
    m_progressBar->SetValue(1);
    // No time limit here: the rest is read in this frame. On false, Fail has already taken over.
    if (!ReadTemplates(std::chrono::steady_clock::time_point::max())) return;
    try {
        Scene::Add(m_gameTemplate);
    } catch (const DataError& fault) {
        return Fail(fault.what());
    }
    Delay(FADE_DELAY_SECONDS, {this, &Loader::FadeOut}, TimeBase::Real);
    // Comes after Scene::Add, so subscribers find the game's scene already added.
    OnLoadComplete.Invoke();
}

Task<> Loader::WatchNetwork() {
    while (m_isLoading) {
        // Looks at the last probe's result each second; it sends no probe of its own.
        const bool isOffline = !NetworkReporter::IsConnected();
        m_networkErrorCanvasGroup->SetAlpha(isOffline ? 1 : 0);
        m_networkErrorCanvasGroup->SetTakesInput(isOffline);
        co_await Seconds(1);
    }
}

void Loader::FadeOut() {
    m_camera->GetObject().Destroy();
    Tweens::Fade(*m_canvasGroup, 0, FADE_SECONDS).Eased(Ease::InOutQuad).Then({this, &Loader::RemoveScreen});
}

void Loader::RemoveScreen() {
    m_canvasGroup->GetObject().SetActive(false);
    for (const Ref<Object>& object : m_destroyables) {
        // An object may already have been destroyed elsewhere, hence the check on the reference.
        if (object) object->Destroy();
    }
}

} // namespace Velmora::Games::Tidelorn::Core
