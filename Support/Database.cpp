/*
 * Wraps one SQLite connection so that a failed call becomes an exception that names the file. The
 * constructor creates and checks the file and puts it in WAL mode; statements then pass through
 * `Run`, and `Transact` brackets several of them. The static functions work on whole files,
 * building or reading a copy under another name through a second `Database`. `WriteBack` joins the
 * two: it fills a draft from the open connection and goes on in the file that results.
 */
#include "Support/Database.h"

#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "Support/FileHandle.h"
#include "Support/Files.h"
#include "Support/StorageError.h"
#include "Support/TemporaryFolder.h"

namespace Support {
namespace {

constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

// SQLITE_STATIC makes SQLite keep the pointer and not copy the text, so `value` must outlive the
// stepping. In `Run` it does: the parameter list lives until the call returns.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return std::int64_t{sqlite3_column_int64(statement, column)};
    }
    // Reals and blobs come out as text here, and NULL, for which SQLite gives a null pointer, as
    // an empty string. The byte count must be asked for after the conversion, since it then counts
    // the converted text, zero bytes included.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

/// A journal by the name of a file that another takes the place of would be read into the newcomer.
void RemoveJournals(const std::filesystem::path& database) {
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(std::filesystem::path(database) += suffix, ignored);
    }
}

} // namespace

void Database::ReadCopyOf(const std::filesystem::path& file, const std::function<void(Database&)>& read) {
    const std::optional<std::string> contents = Files::Read(file);
    if (!contents) throw StorageError(fmt::format("Cannot use {}: there is no such file.", file.string()));
    // What is committed but not yet folded into the file, or what an interrupted write must undo.
    std::vector<std::pair<std::string, std::string>> journals;
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path journal = file;
        if (auto bytes = Files::Read(journal += suffix)) journals.emplace_back(suffix, std::move(*bytes));
    }
    try {
        const TemporaryFolder folder;
        const std::filesystem::path copy = folder / "copy.db";
        FileHandle(copy, O_WRONLY | O_CREAT).Write(*contents);
        for (const auto& [suffix, bytes] : journals)
            FileHandle(folder / ("copy.db" + suffix), O_WRONLY | O_CREAT).Write(bytes);
        // Opening replays the copied journals. `database` is declared after `folder`, so it closes
        // before the folder is deleted.
        Database database(copy, "");
        read(database);
    } catch (const DamagedFileError&) {
        // This must be caught ahead of its base class to keep its type. The message is made anew
        // because the caught one can name the copy.
        throw DamagedFileError(file.string() + " is damaged and has been left as it is.");
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

Database::Database(std::filesystem::path file, const char* schema)
    : m_file(std::move(file)), m_connection(nullptr, sqlite3_close) {
    // SQLite would make it readable by everyone. Its journal takes the file's own permissions.
    if (std::error_code unknown; !exists(m_file, unknown)) FileHandle(m_file, O_WRONLY | O_CREAT);

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(m_file.c_str(), &connection);
    // sqlite3_open usually hands out a handle even when it fails, and that must be closed too, so
    // it gets its owner before the result is checked.
    m_connection.reset(connection);
    Check(opened);
    if (sqlite3_db_readonly(connection, "main") == 1) Check(SQLITE_READONLY);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS);

    // Closing folds the journal into the file, which must not happen to a file that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A sound file gives the single row "ok". On anything else the exception closes the connection
    // with the flag above still set.
    if (Run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) FailAsDamaged();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Transact([&] { Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr)); });
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ReadColumn(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before
    // `work` runs. SQLite refuses a BEGIN inside a transaction, so calls must not nest.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through `Run`, which could throw and hide the first error. SQLite may have rolled
        // back by itself already, so the result is ignored.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path Database::DraftOf(const std::filesystem::path& file) {
    std::filesystem::path draft = file;
    return draft += ".new";
}

void Database::Remove(const std::filesystem::path& file) {
    RemoveJournals(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void Database::WriteWhole(const std::filesystem::path& file, const char* schema,
                          const std::function<void(Database&)>& fill) {
    const std::filesystem::path draft = DraftOf(file);
    // A journal that outlived an earlier draft of the same name would be read into this one.
    Remove(draft);
    try {
        {
            Database copy(draft, schema);
            fill(copy);
            // Without a journal beside it, the copy is whole in its one file, and can be read where it is not written.
            if (copy.Run("PRAGMA journal_mode = DELETE") != std::vector<Row>{{"delete"}}) {
                throw StorageError(fmt::format("Cannot use {}: its journal stays.", draft.string()));
            }
        }
        // The inner block has closed the copy by now. Its contents must reach the disk before the
        // rename does, or a power cut could leave the name on an incomplete file.
        FileHandle whole(draft, O_RDONLY);
        whole.Sync();
        RemoveJournals(file);
        whole.MoveTo(file);
        // Syncing the folder makes the rename itself durable. A bare file name has no parent path
        // until it is made absolute.
        FileHandle(std::filesystem::absolute(file).parent_path(), O_RDONLY).Sync();
    } catch (const StorageError&) {
        Remove(draft);
        throw;
    }
}

void Database::WriteBack() {
    WriteWhole(m_file, "", [&](Database& copy) {
        // The backup reads through the open connection, so it works though the source has lost its
        // name. The -1 below copies all pages in one step, and a failed init leaves its error in
        // the destination connection.
        sqlite3_backup* backup = sqlite3_backup_init(copy.m_connection.get(), "main", m_connection.get(), "main");
        if (!backup) copy.Check(sqlite3_errcode(copy.m_connection.get()));
        const int copied = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        copy.Check(copied == SQLITE_DONE ? finished : copied);
    });
    // SQLite closes a connection whose file has moved without folding the journal into it, which stays as it was.
    Database reopened(m_file, "");
    // The old connection goes into `reopened` and closes with it on return. If anything before
    // this throws, this object still holds the old one.
    std::swap(m_connection, reopened.m_connection);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) FailAsDamaged();
    const bool blameDisk =
        result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_READONLY || result == SQLITE_CANTOPEN;
    throw StorageError(fmt::format("Cannot use {}: {}.{}", m_file.string(), sqlite3_errstr(result),
                                   blameDisk ? " Is the disk full or read-only?" : ""));
}

void Database::FailAsDamaged() const {
    throw DamagedFileError(m_file.string() + " is damaged and has been left as it is.");
}

} // namespace Support
