/*
 * Writes analytics calls to the journal behind two switches: Start opens it for events, and
 * StartAdRevenue additionally for advert revenue. Whatever arrives earlier is dropped, not queued.
 */
#include "Platform/Analytics/LocalAnalytics.h"

#include <fmt/format.h>

namespace Platform {

void LocalAnalytics::Initialize(const std::string&, const std::string& appId) { m_appId = appId; }

void LocalAnalytics::Start() {
    // The flag is set before the event below is sent, since SendEvent discards everything until
    // then. A second Start does nothing.
    if (std::exchange(m_isStarted, true)) return;
    SendEvent("start", {{"app", m_appId},
                        {"customer", m_customerId},
                        {"dataUsage", fmt::to_string(m_consent.DataUsage)},
                        {"adsPersonalisation", fmt::to_string(m_consent.AdsPersonalisation)}});
}

void LocalAnalytics::SendEvent(const std::string& name, const EventParameters& parameters) {
    if (m_isStarted) m_journal.Record(name, parameters);
}

void LocalAnalytics::LogAdRevenue(const AdRevenue& revenue) {
    if (!m_countsAdRevenue) return;
    EventParameters details = {{"monetisationNetwork", revenue.MonetisationNetwork},
                               {"mediationNetwork", fmt::to_string(revenue.MediationNetwork)},
                               {"revenue", fmt::to_string(revenue.Revenue)},
                               {"currency", revenue.Currency}};
    // The journal stores details by name, so a parameter called "currency" would replace the fixed
    // one.
    details.insert(details.end(), revenue.Parameters.begin(), revenue.Parameters.end());
    SendEvent("ad_revenue", details);
}

} // namespace Platform
