#include "Engine/Storage/PreferenceStore.h"

#include <fmt/format.h>

#include "Engine/Storage/PreferenceWriter.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Support::Database;

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
constexpr float FLUSH_INTERVAL_SECONDS = 1;

template <class T>
std::optional<T> Find(const auto& values, std::string_view key) {
    const auto entry = values.find(key);
    const T* value = entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

fs::path UnusedDatedName(const fs::path& file) {
    std::string stem = file.stem().string() + "-" + Clock::UtcNow().ToIsoString();
    std::erase(stem, ':');
    for (int copy = 1;; ++copy) {
        const std::string suffix = copy == 1 ? "" : fmt::format("-{}", copy);
        const fs::path candidate = file.parent_path() / (stem + suffix + file.extension().string());
        if (!fs::exists(candidate)) return candidate;
    }
}

} // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open(const fs::path& file) {
    Close();
    Database database(file, SCHEMA);
    for (Database::Row& row : database.Run("SELECT CAST(key AS TEXT), value FROM preferences")) {
        m_values.emplace(std::get<std::string>(row[0]), std::move(row[1]));
    }
    m_file = file;
    m_writer = std::make_unique<PreferenceWriter>(std::move(database));
}

void PreferenceStore::Close() {
    // Whether or not anything has changed: a write still under way may yet fail and need this second try.
    if (m_writer) m_writer->Write(TakeChanges());
    m_writer.reset();
    m_file.clear();
    m_values.clear();
    m_changedKeys.clear();
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    return Find<std::string>(m_values, key);
}

std::optional<std::int64_t> PreferenceStore::GetInt(std::string_view key) const {
    return Find<std::int64_t>(m_values, key);
}

void PreferenceStore::Set(std::string_view key, Database::Value value) {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) {
        m_values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    m_changedKeys.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key))) m_changedKeys.emplace(key);
}

void PreferenceStore::Flush() {
    m_secondsSinceFlush = 0;
    m_isFlushRequested = false;
    if (m_writer && (!m_changedKeys.empty() || m_writer->IsBehind())) m_writer->Write(TakeChanges());
}

void PreferenceStore::EndFrame(float realDeltaSeconds) {
    m_secondsSinceFlush += realDeltaSeconds;
    if (m_isFlushRequested || m_secondsSinceFlush >= FLUSH_INTERVAL_SECONDS) Flush();
}

bool PreferenceStore::IsBehind() const { return m_writer && m_writer->IsBehind(); }

fs::path PreferenceStore::Backup(Changes changes) const {
    if (m_file.empty()) return {};
    const fs::path file = UnusedDatedName(m_file);
    Database copy(file, SCHEMA);
    changes.insert(m_values.begin(), m_values.end());
    PreferenceWriter::Commit(copy, changes);
    return file;
}

PreferenceStore::Changes PreferenceStore::TakeChanges() {
    Changes changes;
    for (const std::string& key : std::exchange(m_changedKeys, {})) {
        const auto entry = m_values.find(key);
        changes.emplace(key, entry != m_values.end() ? std::optional(entry->second) : std::nullopt);
    }
    return changes;
}

PreferenceStore& Preferences() {
    static PreferenceStore store;
    return store;
}

} // namespace Engine
