/*
 * Defines what the game tells an analytics service: consent, identity, events and advert revenue.
 * Consent and customer id belong before Start, because LocalAnalytics writes them into its start
 * event.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Both are refused until the game says otherwise.
struct TrackingConsent {
    bool DataUsage = false;
    bool AdsPersonalisation = false;
};

struct AdRevenue {
    std::string MonetisationNetwork;
    int MediationNetwork = 0;
    double Revenue = 0;
    std::string Currency;
    // Extra details; LocalAnalytics appends them after the fixed ones.
    EventParameters Parameters;
};

/// Attribution and analytics, with advert revenue.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void SetConsent(TrackingConsent consent) = 0;
    virtual void SetCustomerId(const std::string& id) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
    // LocalAnalytics drops revenue that is logged before this call.
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Platform
