#pragma once

#include <memory>
#include <optional>

#include "Scripts/Core/Services/Save/ISaveService.h"

namespace Velmora::Games::Tidelorn::Core {

/// Keeps track of what one save service has not stored yet, and sends it batches one at a time, in order. A batch
/// carries the time of the whole save, so none may leave without the sections of one that failed before it.
class SaveBatcher : public std::enable_shared_from_this<SaveBatcher> {
public:
    explicit SaveBatcher(std::shared_ptr<ISaveService> service) : m_service(std::move(service)) {}

    ISaveService& Service() const { return *m_service; }

    void MarkPending(GameStateOption keys) { m_pending |= keys; }
    GameStateOption Pending() const { return m_pending; }

    /// Takes the texts of everything pending. While an earlier batch is under way, later ones wait and merge.
    void Send(SaveValues values, bool force);
    /// Ends when every batch has been answered.
    Engine::Task<> WhenIdle() const { return m_sending; }
    /// The last batch failed, so the service lacks some of what was sent: it goes with the next batch.
    bool IsBehind() const { return m_isBehind; }

private:
    struct Batch {
        SaveValues values;
        bool force;
    };

    static Engine::Task<> SendAll(std::shared_ptr<SaveBatcher> self);
    Engine::Task<bool> TrySend(Batch batch);
    void Requeue(const Batch& failed);

    std::shared_ptr<ISaveService> m_service;
    GameStateOption m_pending = GameStateOption::None;
    std::optional<Batch> m_next;
    Engine::Task<> m_sending;
    bool m_isBehind = false;
};

} // namespace Velmora::Games::Tidelorn::Core
