#pragma once

#include "Engine/Core/Owner.h"
#include "Platform/Journal.h"
#include "Platform/Review/IReview.h"

namespace Platform {

/// Stands in for the store's review flow: it shows nothing, and notes in a journal that it was asked to.
class LocalReview final : public Engine::Owner, public IReview {
public:
    explicit LocalReview(Journal journal) : m_journal(std::move(journal)) {}

    Engine::Task<Flow> RequestFlow() override;
    Engine::Task<std::string> LaunchFlow(int ticket) override;

private:
    Journal m_journal;
    int m_ticket = 0;
};

} // namespace Platform
