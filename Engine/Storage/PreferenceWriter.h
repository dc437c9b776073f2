#pragma once

#include <atomic>

#include "Engine/Async/SerialWorker.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Engine {

/// Takes the preference store's changes to the disk, off the main thread. Changes that the disk refuses are kept and
/// go with the next ones, in one transaction.
class PreferenceWriter {
public:
    using Changes = PreferenceStore::Changes;

    explicit PreferenceWriter(Support::Database database) : m_database(std::move(database)) {}

    void Write(Changes changes);

    /// The last write failed.
    bool IsBehind() const { return m_isBehind; }

    /// Applies the changes on the calling thread, all or none.
    static void Commit(Support::Database& database, const Changes& changes);

private:
    void CommitUnwritten();

    Support::Database m_database;
    Changes m_unwritten;
    std::atomic<bool> m_isBehind = false;
    SerialWorker m_worker;
};

} // namespace Engine
