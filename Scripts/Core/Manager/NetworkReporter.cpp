/*
 * Probes a configured address in an endless loop and publishes the result in static flags, which
 * the loader polls.
 */
#include "Scripts/Core/Manager/NetworkReporter.h"

#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::Games::Tidelorn::Core {

using namespace Engine;

namespace {

constexpr std::chrono::seconds PROBE_TIMEOUT(1);
constexpr double PROBE_INTERVAL_SECONDS = 60;

} // namespace

ENGINE_BEHAVIOUR(NetworkReporter);

void NetworkReporter::Describe(Fields<NetworkReporter>& fields) {
    fields.Add("m_Canvas", &NetworkReporter::m_Canvas);
    fields.Add("m_noNetworkCanvasGroup", &NetworkReporter::m_noNetworkCanvasGroup);
}

Task<> NetworkReporter::KeepProbing() {
    while (true) {
        m_isConnected = co_await Answers(Configuration::Get("PROBE_URL"));
        m_Canvas->SetEnabled(m_isConnected);
        m_noNetworkCanvasGroup->SetAlpha(m_isConnected ? 0 : 1);
        m_isInitialised = true;
        // Counted from the end of a probe, so a slow answer delays the next one and probes never
        // overlap.
        co_await RealSeconds(PROBE_INTERVAL_SECONDS);
    }
}

Task<bool> NetworkReporter::Answers(std::string url) {
    // If the address is not reachable, no request is sent; otherwise the answer has one second to
    // arrive.
    co_return Http::IsReachable(url) && (co_await Http::Send({.Url = url, .Timeout = PROBE_TIMEOUT})).IsAnswered();
}

} // namespace Velmora::Games::Tidelorn::Core
