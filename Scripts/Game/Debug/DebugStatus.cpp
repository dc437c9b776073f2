/*
 * Fills a debug overlay on each frame with the frame rate and a block of process and screen
 * figures. Processor use is sampled on a background thread, which hands its result to the frame
 * code through one atomic float. That thread starts in OnStart and must end in OnDestroy, because
 * it works on this object's members. The frame rate history is gathered on the main thread and
 * drawn only while the detail panel is on.
 */
#include "Scripts/Game/Debug/DebugStatus.h"

#include <condition_variable>
#include <numeric>

#include "Engine/Host/Application.h"
#include "Engine/Host/ProcessMeter.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextElement.h"
#include "Scripts/Core/Debug/DebugText.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Debug/FpsChart.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::ProcessMeter;

ENGINE_BEHAVIOUR(DebugStatus);

void DebugStatus::Describe(Engine::Fields<DebugStatus>& fields) {
    fields.Add("m_FpsTextRef", &DebugStatus::m_FpsTextRef);
    fields.Add("m_InfoTextRef", &DebugStatus::m_InfoTextRef);
    fields.Add("m_CanvasGroupRef", &DebugStatus::m_CanvasGroupRef);
    fields.Add("m_detailPanelRef", &DebugStatus::m_detailPanelRef);
    fields.Add("m_fpsChartRef", &DebugStatus::m_fpsChartRef);
    fields.Add("m_Show", &DebugStatus::m_Show).Space();
    fields.Add("m_UpdateInterval", &DebugStatus::m_UpdateInterval)
        .ReadOnly()
        .Tooltip("Seconds between processor samples");
    fields.Add("m_showDetailPanel", &DebugStatus::m_showDetailPanel).EditableIf("m_Show");
    fields.Add("m_HistoryUpdateInterval", &DebugStatus::m_HistoryUpdateInterval).ShowIf("m_showDetailPanel");
    fields.Add("m_FpsChartColor", &DebugStatus::m_FpsChartColor).ShowIf("m_showDetailPanel");
}

void DebugStatus::OnStart() {
    m_detailPanelRef->SetActive(m_showDetailPanel);
    // Must be set before the thread starts, which reads it without a lock.
    m_processorCount = std::max(1, ProcessMeter::ProcessorCount() / 2);
    Engine::Application::SetRunsInBackground(true);
    // The interval is copied here, so later changes to the field do not reach the running thread.
    // The floor of 0.01 keeps the division in SampleProcessor away from zero.
    m_cpuThread = std::jthread([this, interval = std::max(m_UpdateInterval, 0.01f)](const std::stop_token& stop) {
        SampleProcessor(stop, interval);
    });
}

void DebugStatus::OnDestroy() {
    // Assigning an empty jthread requests a stop and joins, so no sample is written after this
    // line.
    m_cpuThread = {};
    Engine::Application::SetRunsInBackground(false);
}

void DebugStatus::OnFrame() {
    // Only the alpha changes, so this method goes on running and can notice m_Show being set
    // again.
    m_CanvasGroupRef->SetAlpha(m_Show ? 1.0f : 0.0f);
    if (!m_Show) return;

    const float fps = MeasureFps();
    m_FpsTextRef->SetText(fmt::format("{:.0f}", fps));
    m_InfoTextRef->SetText(Information());
    m_detailPanelRef->SetActive(m_showDetailPanel);

    // The first frame shown is recorded at once, later ones only at multiples of the interval. The
    // lower limit of 1 prevents a modulo by zero.
    if (!m_fpsHistory.empty() && Time::FrameCount() % std::max(1, m_HistoryUpdateInterval) != 0) return;
    m_fpsHistory.push_back(fps);
    // The history is recorded even with the panel off, so the chart has past values when it is
    // turned on.
    if (!m_showDetailPanel) return;
    m_fpsChartRef->SetTint(m_FpsChartColor);
    m_fpsChartRef->Show(m_fpsHistory);
}

// Averages over a ring of the last 50 unscaled frame times, so slow motion does not distort it: 50
// frames of 0.02 seconds add up to 1 second and give 50.
float DebugStatus::MeasureFps() {
    m_frameDeltaTimes[m_lastFrameIndex] = Time::UnscaledDeltaTime();
    m_lastFrameIndex = (m_lastFrameIndex + 1) % m_frameDeltaTimes.size();
    const float seconds = std::accumulate(m_frameDeltaTimes.begin(), m_frameDeltaTimes.end(), 0.0f);
    return seconds > 0 ? static_cast<float>(m_frameDeltaTimes.size()) / seconds : 0;
}

/// There is no garbage collector: its two figures are the process's resident memory and its heap, in megabytes.
std::string DebugStatus::Information() const {
    constexpr size_t MEGABYTE = 1'000'000;
    const std::string_view locale = Engine::Localization::SelectedLocale();
    return fmt::format(
        "<b>{}</b>\nCPU: {:04.1f}% / Threads: {}\nGC: {} / GC Alloc: {} MB\nResolution: {}x{}\nTime: {:.2f} / {}\n"
        "Language: {}",
        Engine::Scene::ActiveName(), m_cpuUsage.load(), ProcessMeter::ProcessorCount(),
        ProcessMeter::ResidentBytes() / MEGABYTE, ProcessMeter::HeapBytes() / MEGABYTE, Engine::Screen::Width(),
        Engine::Screen::Height(), Time::Timespan(), Core::Debugging::ToText(Time::Now()),
        locale.empty() ? "Localization not loaded" : locale);
}

void DebugStatus::SampleProcessor(const std::stop_token& stop, float interval) {
    ProcessMeter::LowerThreadPriority();
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleep;
    for (double previous = ProcessMeter::BusySeconds(); !stop.stop_requested();) {
        // The predicate is always false, so a spurious wake-up does not shorten the wait. A stop
        // request ends it early, which keeps the join in OnDestroy short.
        sleep.wait_for(lock, stop, Engine::FromSeconds(interval), [] { return false; });
        const double busy = ProcessMeter::BusySeconds();
        // Busy time since the last sample, as a percentage: 0.5 seconds in an interval of 1 with a
        // divisor of 4 gives 12.5.
        m_cpuUsage = static_cast<float>((busy - std::exchange(previous, busy)) * 100 / interval / m_processorCount);
    }
}

} // namespace Velmora::Games::Tidelorn::Game
