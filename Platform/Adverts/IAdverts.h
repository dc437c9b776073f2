#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"

namespace Platform {

/// Where a video came from and what it earned.
struct AdInfo {
    std::optional<double> Revenue;
    std::string Network;
    std::string Country;
    std::string AdUnit;
    std::string Segment;
    std::string EncryptedCpm;
};

/// Rewarded videos. One is loaded at a time, and showing it uses it up.
class IAdverts {
public:
    /// The name under which the service reports itself and its own network.
    static constexpr const char* NAME = "House";

    virtual ~IAdverts() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LoadVideo() = 0;
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo() = 0;
    virtual void SetPaused(bool isPaused) = 0;

    Engine::Event<> OnInitialized;
    Engine::Event<const AdInfo&> OnRewarded;
    /// Ends every video that was shown, after OnRewarded if it was watched to its end.
    Engine::Event<> OnClosed;
    Engine::Event<const std::string&> OnShowFailed;
};

} // namespace Platform
