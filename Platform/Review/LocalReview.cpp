/*
 * Hands out rising ticket numbers and answers every call a frame later.
 */
#include "Platform/Review/LocalReview.h"

#include "Engine/Async/Waits.h"

namespace Platform {

Engine::Task<IReview::Flow> LocalReview::RequestFlow() {
    co_await Engine::NextFrame();
    co_return Flow{.Ticket = ++m_ticket};
}

Engine::Task<std::string> LocalReview::LaunchFlow(int ticket) {
    co_await Engine::NextFrame();
    // A newer request makes older tickets stale: after tickets 1 and 2, launching 1 fails and
    // leaves no journal entry.
    if (ticket != m_ticket) co_return "InvalidRequest";
    m_journal.Record("review");
    co_return "";
}

} // namespace Platform
