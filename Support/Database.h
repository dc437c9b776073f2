#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Support {

/// One SQLite file in WAL mode whose commits are on the disk when they return. Every failure is a StorageError.
/// One thread may use it at a time.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<Value>;

    /// Opens or creates the file and runs `schema` in it. A damaged file is refused and left as it is.
    Database(std::filesystem::path file, const char* schema);

    /// Lets `read` query a file that must stay as it is, such as someone's backup. It gets a private copy of the file
    /// and of its journal, so nothing locks or writes the file, or puts a journal beside it. Every failure names the
    /// file.
    static void ReadCopyOf(const std::filesystem::path& file, const std::function<void(Database&)>& read);

    /// Runs one statement with its `?` parameters and gives the rows it yields.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Value> parameters = {});

    /// Keeps all that `work` wrote, or none of it if it throws or the commit fails.
    void Transact(const std::function<void()>& work);

    /// A copy of the file is written under this name, and renamed when it is whole.
    static std::filesystem::path DraftOf(const std::filesystem::path& file);
    /// Deletes the file and its journals. The file goes last, so that what a kill leaves of it is still found.
    static void Remove(const std::filesystem::path& file);
    /// Makes a database at `file` in one step: `fill` writes it, after `schema`, under its draft's name, and it takes
    /// the file's place once it is whole on the disk, without a journal, so that a kill leaves all of it or nothing
    /// there. Waits for the disk, and throws a StorageError, leaving no draft, if it cannot.
    static void WriteWhole(const std::filesystem::path& file, const char* schema,
                           const std::function<void(Database&)>& fill);

    /// Writes the whole database, as it is, to its path in one step and goes on there: for a file that has been
    /// deleted or moved away while it was open, whose contents this connection still reads. Where it went is left as it
    /// is. Waits for the disk.
    void WriteBack();

private:
    void Check(int result) const;
    [[noreturn]] void FailAsDamaged() const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Support
