#pragma once

#include <string>

#include "Engine/Async/Task.h"

namespace Platform {

/// The store's request for a rating, shown inside the game.
class IReview {
public:
    struct Flow {
        std::string Error; ///< The error's name; empty if there was none.
        int Ticket = 0;
    };

    virtual ~IReview() = default;

    virtual Engine::Task<Flow> RequestFlow() = 0;

    /// Gives the error's name, or the empty text. It never tells whether the player left a rating.
    virtual Engine::Task<std::string> LaunchFlow(int ticket) = 0;
};

} // namespace Platform
