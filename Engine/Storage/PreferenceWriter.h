#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Engine {

/// Takes the preference store's changes to the disk, on a thread of its own. Each cut of changes goes in one
/// transaction, together with any cut that came while the last was being written, so the file holds one whole cut or
/// the next. Changes that the disk refuses are kept and go with the next ones, in one transaction.
///
/// The room for the keys and values is kept from one cut to the next, so that a running game writes without taking
/// memory on the main thread.
class PreferenceWriter {
public:
    using Changes = PreferenceStore::Changes;
    using Change = PreferenceStore::Change;

    explicit PreferenceWriter(Support::Database database);
    /// Writes what is left, and waits for the disk.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    /// The values are copied before it returns. A cut without changes tries again what the disk refused. Counts as
    /// outstanding background work until the disk has answered.
    void Write(std::span<const Change> changes);

    /// The last write failed.
    bool IsBehind() const { return m_isBehind; }

    /// Applies the changes on the calling thread, all or none.
    static void Commit(Support::Database& database, const Changes& changes);

private:
    /// A key's latest value, or none for a deletion, and whether it has yet to be written.
    struct Entry {
        std::optional<Support::Database::Value> Value;
        bool IsPending = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void Run();
    void CommitUnwritten();

    Support::Database m_database;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    /// Under the lock: what the main thread has handed over.
    Entries m_handed;
    bool m_hasHanded = false;
    /// From the first cut that was handed over until the disk has answered the last.
    BackgroundJob::Hold m_outstanding;
    bool m_isClosing = false;
    /// The writer's own.
    Entries m_unwritten;
    std::atomic<bool> m_isBehind = false;
    std::thread m_thread;
};

} // namespace Engine
