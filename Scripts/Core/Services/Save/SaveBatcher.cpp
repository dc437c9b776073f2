#include "Scripts/Core/Services/Save/SaveBatcher.h"

#include "Scripts/ORM/Wrappers/Signals/SignalHelper.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

/// Adds the older texts of the sections that `newer` lacks, in front, so that the time stays last.
void FillIn(SaveValues& newer, const SaveValues& older) {
    SaveValues merged;
    std::ranges::copy_if(older, std::back_inserter(merged),
                         [&](const auto& entry) { return !FindEntry(newer, entry.first); });
    std::ranges::move(newer, std::back_inserter(merged));
    newer = std::move(merged);
}

} // namespace

void SaveBatcher::Send(SaveValues values, bool force) {
    m_pending = GameStateOption::None;
    if (m_next) {
        FillIn(values, m_next->values);
        force = force || m_next->force;
    }
    m_next = {std::move(values), force};
    if (m_sending.IsFinished()) m_sending = SendAll(shared_from_this());
}

// Holds on to the batcher: its last batches must leave even if the game has moved on to another service.
Engine::Task<> SaveBatcher::SendAll(std::shared_ptr<SaveBatcher> self) {
    while (const std::optional<Batch> batch = std::exchange(self->m_next, std::nullopt)) {
        self->m_isBehind = !co_await self->TrySend(*batch);
        if (self->m_isBehind) {
            self->Requeue(*batch);
        } else if (self->m_pending == GameStateOption::None && !self->m_next) {
            self->m_service->OnCaughtUp();
        }
    }
}

Engine::Task<bool> SaveBatcher::TrySend(Batch batch) {
    try {
        co_return co_await m_service->SaveKeys(std::move(batch.values), batch.force);
    } catch (const std::exception&) {
        ORM::SignalHelper::LogError(std::current_exception(), "Event");
        co_return false;
    }
}

void SaveBatcher::Requeue(const Batch& failed) {
    if (m_next) {
        FillIn(m_next->values, failed.values);
    } else {
        for (const auto& [key, text] : failed.values) MarkPending(key);
    }
}

} // namespace Velmora::Games::Tidelorn::Core
