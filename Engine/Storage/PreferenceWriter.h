#pragma once

#include <atomic>
#include <mutex>
#include <span>

#include "Engine/Async/SerialWorker.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Engine {

/// Takes the preference store's changes to the disk, on a serial worker of its own. Each batch of changes goes in one
/// transaction, together with any batch that came while the last was being written, so the file holds one whole batch
/// or the next: a batch posts a job only while none is queued, and the job takes all that was handed over until it
/// runs. Changes that the disk refuses are kept and go with the next ones, in one transaction.
///
/// The capacity for the keys and values is kept from one batch to the next, so that a running game writes without
/// taking memory on the main thread.
class PreferenceWriter {
public:
    using Changes = PreferenceStore::Changes;
    using Change = PreferenceStore::Change;

    explicit PreferenceWriter(Support::Database database);
    /// Writes what is left, and waits for the disk.
    ~PreferenceWriter() = default;
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    /// The values are copied before it returns. A batch without changes tries again what the disk refused. Counts as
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

    /// The worker's job.
    void CommitHanded();
    void CommitUnwritten();

    Support::Database m_database;
    std::mutex m_mutex;
    /// Under the lock: what the main thread has handed over.
    Entries m_handed;
    /// Under the lock: a job is posted that has yet to take what was handed over.
    bool m_isQueued = false;
    /// The worker's own.
    Entries m_unwritten;
    std::atomic<bool> m_isBehind = false;
    /// Last, so that it finishes its jobs before the rest goes.
    SerialWorker m_disk;
};

} // namespace Engine
