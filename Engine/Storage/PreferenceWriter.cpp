/*
 * Changes pass through two maps on their way to the database. Write copies them into m_handed
 * under the lock and posts a job; on the worker, CommitHanded moves them into m_unwritten, and
 * CommitUnwritten puts the pending ones into one transaction. The lock covers only copying and
 * swapping, so Write never waits for a transaction. Entries stay in both maps after a write with
 * just their pending mark cleared, which is how their capacity is kept.
 */
#include "Engine/Storage/PreferenceWriter.h"

#include "Engine/Core/Log.h"
#include "Support/StorageError.h"

namespace Engine {
namespace {

using Support::Database;

/// Copied into the capacity of the value before it, where it is text of the same kind.
void Assign(std::optional<Database::Value>& value, const Database::Value* latest) {
    if (!latest) {
        value.reset();
    } else if (std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
               text && std::holds_alternative<std::string>(*latest)) {
        text->assign(std::get<std::string>(*latest));
    } else {
        value = *latest;
    }
}

void Put(Database& database, const std::string& key, const std::optional<Database::Value>& value) {
    if (value) {
        database.Run("INSERT OR REPLACE INTO preferences VALUES(?, ?)", {key, *value});
    } else {
        database.Run("DELETE FROM preferences WHERE key = ?", {key});
    }
}

} // namespace

PreferenceWriter::PreferenceWriter(Database database) : m_database(std::move(database)) {}

void PreferenceWriter::Write(std::span<const Change> changes) {
    {
        const std::scoped_lock lock(m_mutex);
        for (const auto& [key, value] : changes) {
            auto entry = m_handed.find(key);
            // A string is made for the key only the first time it is seen.
            if (entry == m_handed.end()) entry = m_handed.try_emplace(std::string(key)).first;
            Assign(entry->second.Value, value);
            entry->second.IsPending = true;
        }
        // A queued job that has yet to clear the flag takes these entries too.
        if (std::exchange(m_isQueued, true)) return;
    }
    m_disk.Post([this] { CommitHanded(); });
}

void PreferenceWriter::Commit(Database& database, const Changes& changes) {
    database.Transact([&] {
        for (const auto& [key, value] : changes) Put(database, key, value);
    });
}

void PreferenceWriter::CommitHanded() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isQueued = false;
        // Swapped, so that the older text's capacity goes back for the next batch of the same key.
        for (auto& [key, handed] : m_handed) {
            if (!std::exchange(handed.IsPending, false)) continue;
            Entry& unwritten = m_unwritten.try_emplace(key).first->second;
            // A newer value takes the place of a refused one: a key refused at 1 and then set to 2
            // is written once, as 2.
            std::swap(unwritten.Value, handed.Value);
            unwritten.IsPending = true;
        }
    }
    CommitUnwritten();
}

void PreferenceWriter::CommitUnwritten() {
    try {
        m_database.Transact([&] {
            for (const auto& [key, entry] : m_unwritten) {
                if (entry.IsPending) Put(m_database, key, entry.Value);
            }
        });
        // Not reached if the transaction throws, so the marks stay and the next job writes the
        // same entries again.
        for (auto& [key, entry] : m_unwritten) entry.IsPending = false;
        if (m_isBehind.exchange(false)) Log::Info("[Preferences] Saving works again.");
    } catch (const Support::StorageError& error) {
        if (!m_isBehind.exchange(true)) {
            Log::Error("[Preferences] {} The changes are kept and will be tried again.", error.what());
        }
    }
}

} // namespace Engine
