#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Owner.h"
#include "Platform/Adverts/IAdverts.h"

namespace Platform {

enum class AdvertOutcome {
    Reward, ///< The card runs to its end, unless the player closes it.
    Close,  ///< The card closes early, as if the player had done so.
    Fail,   ///< The video is there but cannot be shown.
    None,   ///< There is no video.
};

/// Stands in for the advertising service: every video is the game's own five-second card.
class HouseAdverts final : public Engine::Owner, public IAdverts {
public:
    /// How videos end from now on.
    static void SetOutcome(AdvertOutcome outcome) { s_outcome = outcome; }

    void Initialize(const std::string& appKey) override;
    void ValidateIntegration() override {}
    void LoadVideo() override { m_isLoaded = true; }
    bool IsVideoAvailable() const override { return m_isLoaded && s_outcome != AdvertOutcome::None; }
    void ShowVideo() override;
    void SetPaused(bool isPaused) override { m_isPaused = isPaused; }

private:
    Engine::Task<> ReportInitialized();
    Engine::Task<> Play();

    /// True if the card was watched to its end.
    Engine::Task<bool> RunCard();

    static inline AdvertOutcome s_outcome = AdvertOutcome::Reward;
    bool m_isLoaded = false;
    bool m_isShowing = false;
    bool m_isPaused = false;
};

} // namespace Platform
