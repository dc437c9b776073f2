/*
 * Holds preferences in memory and carries their changes to a database file through a
 * PreferenceWriter. Reads and writes work on m_values, while m_changedKeys notes which keys the
 * file has yet to get; Flush, Close or WriteBack passes them on. A producer makes its text only
 * when its key is marked and then read or saved. After Detach the store goes on in memory until
 * WriteBack replaces the file and opens it again. Without an open file nothing is saved.
 */
#include "Engine/Storage/PreferenceStore.h"

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Guard.h"
#include "Engine/Storage/PreferenceWriter.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Support::Database;

// The value column has no type, so SQLite keeps integers and texts as they were stored, and GetInt
// and GetString can tell them apart.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
constexpr const char* READ = "SELECT CAST(key AS TEXT), value FROM preferences";
constexpr float FLUSH_INTERVAL_SECONDS = 1;

template <class T>
std::optional<T> Find(const auto& values, std::string_view key) {
    const auto entry = values.find(key);
    // A value of another type counts as missing: GetInt finds nothing where the text 5 is stored.
    const T* value = entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

fs::path UnusedDatedName(const fs::path& file) {
    std::string stem = file.stem().string() + "-" + Clock::UtcNow().ToIsoString();
    // Windows does not allow colons in file names.
    std::erase(stem, ':');
    // For store.db the names tried are store-TIME.db, then store-TIME-2.db, and so on until one is
    // free.
    for (int copy = 1;; ++copy) {
        const std::string suffix = copy == 1 ? "" : fmt::format("-{}", copy);
        const fs::path candidate = file.parent_path() / (stem + suffix + file.extension().string());
        if (!fs::exists(candidate)) return candidate;
    }
}

/// What a kill left of the copies that were being made beside the store.
void RemoveDrafts(const fs::path& file) {
    const std::string prefix = file.stem().string() + "-";
    const std::string draftEnd = file.extension().string() + ".new";
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // Both ends must match: for store.db this takes store-TIME.db.new but leaves the finished
        // copy store-TIME.db.
        if (name.starts_with(prefix) && name.ends_with(draftEnd)) Database::Remove(entry.path());
    }
    Database::Remove(Database::DraftOf(file));
}

} // namespace

PreferenceStore::PreferenceStore() = default;
// Defined here, where PreferenceWriter is a complete type, as deleting it through the unique_ptr
// requires. It does not go through Close, so changes are to be saved before.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open(const fs::path& file) {
    // Saves and empties the store that was open, so the rows below go into an empty map. Values
    // set before the first Open are dropped here too.
    Close();
    Database database(file, SCHEMA);
    for (Database::Row& row : database.Run(READ)) {
        m_values.emplace(std::get<std::string>(row[0]), std::move(row[1]));
    }
    m_file = file;
    m_writer = std::make_unique<PreferenceWriter>(std::move(database));
    RemoveDrafts(file);
}

std::optional<PreferenceStore::Values> PreferenceStore::ReadFile(const fs::path& file) {
    std::optional<Values> values;
    Database::ReadCopyOf(file, [&](Database& database) {
        if (database.Run("SELECT name FROM sqlite_schema WHERE type = 'table'") !=
            std::vector<Database::Row>{{"preferences"}}) {
            return;
        }
        // Made only once the table is known to be there, so a file with no preferences gives an
        // empty map and a file of another kind gives nullopt.
        values.emplace();
        for (Database::Row& row : database.Run(READ)) values->emplace(std::get<std::string>(row[0]), std::move(row[1]));
    });
    return values;
}

void PreferenceStore::Close() {
    // Comes before the write, since a marked key becomes a change only when its text is made. The
    // producers themselves outlast Close.
    Produce();
    if (m_writer || m_isDetached) CheckBeforeWrite();
    // Whether or not anything has changed: a write still under way may yet fail and need this second try.
    if (m_writer) WriteChanges();
    m_writer.reset();
    m_isDetached = false;
    m_isWrittenBack = false;
    m_file.clear();
    m_values.clear();
    m_changedKeys.clear();
    m_changedCount = 0;
}

bool PreferenceStore::HasKey(std::string_view key) {
    ProduceKey(key);
    return m_values.contains(key);
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) {
    ProduceKey(key);
    return Find<std::string>(m_values, key);
}

std::optional<std::int64_t> PreferenceStore::GetInt(std::string_view key) {
    ProduceKey(key);
    return Find<std::int64_t>(m_values, key);
}

void PreferenceStore::Set(std::string_view key, Database::Value value) {
    // The new value takes the place of a text still to be produced; a mark left standing would
    // overwrite it at the next read or flush. The producer stays, and the next MarkChanged puts it
    // in charge again.
    Unmark(key);
    Store(key, std::move(value));
}

void PreferenceStore::Store(std::string_view key, Database::Value value) {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) {
        m_values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        // The type counts as well, so the integer 1 in place of the text 1 is a change, while an
        // equal value returns below without causing a write.
        entry->second = std::move(value);
    } else {
        return;
    }
    NoteChanged(key);
}

void PreferenceStore::StoreText(std::string_view key, const std::string& text) {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) {
        m_values.emplace(key, text);
    } else if (auto* stored = std::get_if<std::string>(&entry->second)) {
        if (*stored == text) return;
        // Assigning into the stored string can reuse its memory, which helps texts that are
        // produced again and again.
        stored->assign(text);
    } else {
        entry->second = text;
    }
    NoteChanged(key);
}

void PreferenceStore::NoteChanged(std::string_view key) {
    // Looked up first, since emplacing a key that is there already would still make a node.
    auto entry = m_changedKeys.find(key);
    if (entry == m_changedKeys.end()) entry = m_changedKeys.emplace(key, false).first;
    // The count is the number of flags that are true, so a key set twice between two flushes adds
    // one. Flags are lowered rather than erased, which spares a new node at the next change.
    if (!std::exchange(entry->second, true)) ++m_changedCount;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Unmark(key);
    // The key is gone from the values but noted as changed, which WriteChanges passes on as a null
    // pointer. Deleting an absent key notes nothing.
    if (m_values.erase(std::string(key))) NoteChanged(key);
}

void PreferenceStore::SetProducer(std::string_view key, Producer producer) {
    if (!producer) {
        // Unmarked before the entry goes, or m_markedCount would keep counting it. The text
        // produced last stays as a plain value.
        Unmark(key);
        if (const auto entry = m_producers.find(key); entry != m_producers.end()) m_producers.erase(entry);
        return;
    }
    // An entry that exists keeps its mark, so a new producer also takes over the text that is
    // still due.
    Lazy& lazy = m_producers.try_emplace(std::string(key)).first->second;
    lazy.Produce = std::move(producer);
}

void PreferenceStore::MarkChanged(std::string_view key) {
    const auto entry = m_producers.find(key);
    if (entry == m_producers.end()) {
        throw InvalidOperationError(fmt::format("The preference {} has no producer to mark.", key));
    }
    // Marking is cheap and may be repeated: ten marks before the next read or flush lead to one
    // call of the producer.
    if (!std::exchange(entry->second.IsMarked, true)) ++m_markedCount;
}

void PreferenceStore::Produce() {
    if (m_markedCount == 0) return;
    for (auto& entry : m_producers) ProduceEntry(entry);
}

void PreferenceStore::Unmark(std::string_view key) {
    if (m_markedCount == 0) return;
    const auto entry = m_producers.find(key);
    if (entry != m_producers.end() && std::exchange(entry->second.IsMarked, false)) --m_markedCount;
}

void PreferenceStore::ProduceKey(std::string_view key) {
    // Each getter comes through here first, so with nothing marked it is spared the search.
    if (m_markedCount == 0) return;
    const auto entry = m_producers.find(key);
    if (entry != m_producers.end()) ProduceEntry(*entry);
}

void PreferenceStore::ProduceEntry(Producers::value_type& entry) {
    if (!entry.second.IsMarked) return;
    // Unmarked first: a producer that fails leaves the last text in place rather than failing at every read.
    entry.second.IsMarked = false;
    --m_markedCount;
    Guard([&] {
        entry.second.Produce(m_produced);
        // StoreText copies out of the shared buffer and ignores a text that is the same as before,
        // so a mark without a real difference causes no write.
        StoreText(entry.first, m_produced);
    });
}

void PreferenceStore::Flush() {
    Produce();
    m_secondsSinceFlush = 0;
    m_isFlushRequested = false;
    // A detached store counts as behind, so it gets as far as the check even with no changes.
    if (m_file.empty() || (m_changedCount == 0 && !IsBehind())) return;
    CheckBeforeWrite();
    // Tested again, since the check may itself have called Detach or WriteBack. With a writer that
    // is behind, even an empty list of changes is passed on, as a second try.
    if (m_writer && (m_changedCount > 0 || m_writer->IsBehind())) WriteChanges();
}

void PreferenceStore::EndFrame(float realDeltaSeconds) {
    m_secondsSinceFlush += realDeltaSeconds;
    // A requested flush waits for the end of the frame, so several requests within a frame lead to
    // one write. Flush sets the timer back even when it finds nothing to do.
    if (m_isFlushRequested || m_secondsSinceFlush >= FLUSH_INTERVAL_SECONDS) Flush();
}

bool PreferenceStore::IsBehind() const { return m_isDetached || (m_writer && m_writer->IsBehind()); }

void PreferenceStore::Detach() {
    if (!m_writer) return;
    // What was handed to the writer is in the map too, and goes with the whole store.
    m_writer.reset();
    m_isDetached = true;
}

void PreferenceStore::WriteBack() {
    Produce();
    if (m_file.empty()) return;
    // The writer holds the database open, so it is let go before the file is replaced. If writing
    // throws, the store stays detached with its changes still noted, and IsBehind stays true.
    Detach();
    WriteWhole(m_file, {});
    m_writer = std::make_unique<PreferenceWriter>(Database(m_file, SCHEMA));
    m_isDetached = false;
    m_isWrittenBack = true;
    // The file was written from the whole map, so no single change is left to send.
    for (auto& [key, isChanged] : m_changedKeys) isChanged = false;
    m_changedCount = 0;
}

fs::path PreferenceStore::Backup(Changes changes) {
    Produce();
    if (m_file.empty()) return {};
    const fs::path file = UnusedDatedName(m_file);
    WriteWhole(file, std::move(changes));
    return file;
}

void PreferenceStore::WriteWhole(const fs::path& file, Changes changes) {
    Database::WriteWhole(file, SCHEMA, [&](Database& copy) {
        // insert skips keys that are there already, so the caller's entries win: a=1 over a store
        // of a=2 and b=3 writes a=1 and b=3.
        changes.insert(m_values.begin(), m_values.end());
        PreferenceWriter::Commit(copy, changes);
    });
}

void PreferenceStore::CheckBeforeWrite() {
    if (m_writeCheck) Guard(m_writeCheck);
}

void PreferenceStore::WriteChanges() {
    m_cut.clear();
    for (auto& [key, isChanged] : m_changedKeys) {
        if (!std::exchange(isChanged, false)) continue;
        const auto entry = m_values.find(key);
        // These pointers lead into m_values, so they hold only until the entry is changed or
        // erased. Null stands for a key that was deleted.
        m_cut.emplace_back(key, entry != m_values.end() ? &entry->second : nullptr);
    }
    // The notes are cleared before the writer reports anything; from here on its IsBehind tells
    // whether something is still unsaved.
    m_changedCount = 0;
    m_writer->Write(m_cut);
}

PreferenceStore& Preferences() {
    // Made at the first call, and not tied to a file until Open.
    static PreferenceStore store;
    return store;
}

} // namespace Engine
