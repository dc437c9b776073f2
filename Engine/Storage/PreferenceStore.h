#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Support/Database.h"

namespace Engine {

class PreferenceWriter;

/// The device's key-value store: a map in memory, for the main thread, over one database table. Changed keys go to
/// the disk together, in a batch closed at a frame's end, so the file always holds the state of one whole frame. Until
/// it is opened the store lives in memory alone.
///
/// A key may have a producer instead of a set value: its text is made only when it is needed, when a batch is closed,
/// on a read of the key, a backup or the close, and only after the key has been marked changed. What reaches the disk
/// is what setting the text at the last mark would have written, as long as nothing that the producer reads changes
/// without a mark; whoever changes such state silently calls Produce() first.
class PreferenceStore {
public:
    /// A key without a value has been deleted.
    using Changes = std::map<std::string, std::optional<Support::Database::Value>>;
    using Values = std::map<std::string, Support::Database::Value, std::less<>>;
    /// A key and its new value, or none for a deletion.
    using Change = std::pair<std::string_view, const Support::Database::Value*>;
    /// Writes the key's text over the one given, whose capacity it may keep.
    using Producer = std::function<void(std::string& text)>;

    PreferenceStore();
    ~PreferenceStore();

    /// Replaces the contents with the file's. Throws a StorageError if the file is damaged or cannot be written.
    void Open(const std::filesystem::path& file);

    /// The contents of a store's file that must stay as it is, such as a backup, or nothing if the file holds anything
    /// else. Throws a StorageError, which names the file, if it cannot be read or is damaged.
    static std::optional<Values> ReadFile(const std::filesystem::path& file);

    /// Writes what is left, waits for the disk and leaves the store empty.
    void Close();

    bool HasKey(std::string_view key);

    /// Nothing if the key is missing or holds the other kind of value.
    std::optional<std::string> GetString(std::string_view key);
    std::optional<std::int64_t> GetInt(std::string_view key);

    /// A set value, or a deletion, replaces a mark that has not been produced yet.
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, std::int64_t value) { Set(key, value); }
    void DeleteKey(std::string_view key);

    /// Gives the key's text from now on, whenever it has been marked changed. Stays for the life of the store, across
    /// Open and Close, and replaces an earlier producer of the same key. An empty producer takes the key's away.
    void SetProducer(std::string_view key, Producer producer);
    /// What the key's producer makes has changed. Throws if the key has no producer.
    void MarkChanged(std::string_view key);
    /// Asks the producers of the marked keys now, for state that is about to change without a mark.
    void Produce();

    /// Has the changes written at the end of this frame instead of within a second.
    void FlushAtFrameEnd() { m_isFlushRequested = true; }

    /// Hands the changes to the disk now, without waiting: for when no frame end will come, as on a pause.
    void Flush();

    /// The runtime's call at the end of every frame.
    void EndFrame(float realDeltaSeconds);

    /// The disk refused the last write, or the store is detached. Its changes are kept, and go with the next.
    bool IsBehind() const;

    /// Called on the main thread before each batch goes to the disk, and at the close: whoever holds the folder checks
    /// there that the store's file is still where it was opened, and writes it back if not. Empty for none.
    void SetWriteCheck(std::function<void()> check) { m_writeCheck = std::move(check); }

    /// The file is no longer where the store opened it. Stops writing to it, and keeps the changes in memory until
    /// WriteBack.
    void Detach();
    bool IsDetached() const { return m_isDetached; }

    /// Writes the whole store to the place where it was opened, in one step, and goes on there. Waits for the disk.
    /// Throws a StorageError if it cannot, and stays detached.
    void WriteBack();

    /// Whether the store has been written back since the last call.
    bool TakeWrittenBack() { return std::exchange(m_isWrittenBack, false); }

    /// Copies the contents, with these changes, to a dated file beside the store's own and gives its path (empty if
    /// the store has no file). Waits for the disk, and throws a StorageError if the copy could not be made.
    std::filesystem::path Backup(Changes changes = {});

private:
    struct Lazy {
        Producer Produce;
        bool IsMarked = false;
    };
    using Producers = std::map<std::string, Lazy, std::less<>>;

    void Set(std::string_view key, Support::Database::Value value);
    void Store(std::string_view key, Support::Database::Value value);
    /// Copies the text into the capacity of the key's last one.
    void StoreText(std::string_view key, const std::string& text);
    void NoteChanged(std::string_view key);
    void Unmark(std::string_view key);
    /// Makes the key's text if it is marked.
    void ProduceKey(std::string_view key);
    void ProduceEntry(Producers::value_type& entry);
    /// Hands the changed keys to the writer, and starts the next batch.
    void WriteChanges();
    /// Writes the contents, with these changes, to a new file that replaces this one once it is whole on the disk.
    void WriteWhole(const std::filesystem::path& file, Changes changes);
    void CheckBeforeWrite();

    Values m_values;
    Producers m_producers;
    std::size_t m_markedCount = 0;
    /// Every key changed since the store was opened, and whether it has been since the last batch. A key stays, so that
    /// changing it again takes no memory.
    std::map<std::string, bool, std::less<>> m_changedKeys;
    std::size_t m_changedCount = 0;
    /// Capacity kept for the batch and for a produced text.
    std::vector<Change> m_cut;
    std::string m_produced;
    std::filesystem::path m_file;
    std::unique_ptr<PreferenceWriter> m_writer;
    float m_secondsSinceFlush = 0;
    bool m_isFlushRequested = false;
    std::function<void()> m_writeCheck;
    bool m_isDetached = false;
    bool m_isWrittenBack = false;
};

/// The store of this process.
PreferenceStore& Preferences();

} // namespace Engine
