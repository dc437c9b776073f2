#pragma once

#include "Platform/Analytics/IAnalytics.h"
#include "Platform/Journal.h"

namespace Platform {

/// Stands in for the analytics service: everything goes to a journal on the device, and nothing before the start.
class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(Journal journal) : m_journal(std::move(journal)) {}

    void Initialize(const std::string& developerKey, const std::string& appId) override;
    void SetConsent(TrackingConsent consent) override { m_consent = consent; }
    void SetCustomerId(const std::string& id) override { m_customerId = id; }
    void Start() override;
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void StartAdRevenue() override { m_countsAdRevenue = true; }
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    Journal m_journal;
    std::string m_appId;
    std::string m_customerId;
    TrackingConsent m_consent;
    bool m_isStarted = false;
    bool m_countsAdRevenue = false;
};

} // namespace Platform
