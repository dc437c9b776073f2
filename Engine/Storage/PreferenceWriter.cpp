#include "Engine/Storage/PreferenceWriter.h"

#include "Engine/Core/Log.h"
#include "Support/StorageError.h"

namespace Engine {

void PreferenceWriter::Write(Changes changes) {
    m_worker.Post([this, changes = std::move(changes)]() mutable {
        changes.merge(m_unwritten);
        m_unwritten = std::move(changes);
        CommitUnwritten();
    });
}

void PreferenceWriter::Commit(Support::Database& database, const Changes& changes) {
    database.Transact([&] {
        for (const auto& [key, value] : changes) {
            if (value) {
                database.Run("INSERT OR REPLACE INTO preferences VALUES(?, ?)", {key, *value});
            } else {
                database.Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
    });
}

void PreferenceWriter::CommitUnwritten() {
    try {
        Commit(m_database, m_unwritten);
        m_unwritten.clear();
        if (m_isBehind.exchange(false)) Log::Info("[Preferences] Saving works again.");
    } catch (const Support::StorageError& error) {
        if (!m_isBehind.exchange(true)) {
            Log::Error("[Preferences] {} The changes are kept and will be tried again.", error.what());
        }
    }
}

} // namespace Engine
