/*
 * Declares a debug overlay whose state is split between the frame code and one sampling thread.
 */
#pragma once

#include <array>
#include <atomic>
#include <thread>

#include "Scripts/ORM/Framework.h"

namespace Engine {
class CanvasGroup;
class TextElement;
} // namespace Engine

namespace Velmora::Games::Tidelorn::Game {

class FpsChart;

/// An overlay with the frame rate, its history, and the use of processor and memory.
class DebugStatus final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<DebugStatus>& fields);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float MeasureFps();
    std::string Information() const;
    void SampleProcessor(const std::stop_token& stop, float interval);

    // A ring of frame times, in which m_lastFrameIndex is the next slot to overwrite.
    std::array<float, 50> m_frameDeltaTimes{};
    size_t m_lastFrameIndex = 0;
    // The divisor for processor use: half the reported processors, but at least 1.
    int m_processorCount = 1;
    // Written by the sampling thread and read by the frame code, hence atomic.
    std::atomic<float> m_cpuUsage = 0;
    // Declared after the members it uses, so it would be destroyed, and joined, before them.
    std::jthread m_cpuThread;
    std::vector<float> m_fpsHistory;

    Engine::Ref<Engine::TextElement> m_FpsTextRef;
    Engine::Ref<Engine::TextElement> m_InfoTextRef;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroupRef;
    Engine::Ref<Engine::Object> m_detailPanelRef;
    Engine::Ref<FpsChart> m_fpsChartRef;
    bool m_Show = true;
    float m_UpdateInterval = 1;
    bool m_showDetailPanel = false;
    // Counted in frames, unlike m_UpdateInterval, which is in seconds.
    int m_HistoryUpdateInterval = 180;
    Engine::Color m_FpsChartColor;
};

} // namespace Velmora::Games::Tidelorn::Game
