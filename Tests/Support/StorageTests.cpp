/*
 * Puts the data folder, the database and the file functions through the mishaps of a real disk: a
 * second holder, files that are damaged, moved, deleted or read-only, and a full disk. Tests that
 * touch the disk do so in a temporary folder, break something there, and read the files back
 * afterwards. What a failure leaves behind is checked as closely as its message.
 */
#include <tuple>

#include <gmock/gmock.h>
#include <unistd.h>

#include "Support/DataFolder.h"
#include "Support/Database.h"
#include "Support/Files.h"
#include "Support/StorageError.h"
#include "Tests/Common/Environment.h"
#include "Tests/Common/FullDisk.h"
#include "Tests/Common/TemporaryFolder.h"

namespace Support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// IF NOT EXISTS lets the same text open a file that already has the table, as the tests do when
// they reopen one.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS notes(text)";

TEST(DataFolder, IsPrivateAndHasOneHolderAtATime) {
    const Tests::TemporaryFolder parent;
    // The folder made here is a temporary that goes at the end of the statement, so a successful
    // call holds nothing afterwards.
    const auto open = [&] { DataFolder{parent / "game", {"game.db"}}; };
    {
        const DataFolder first(parent / "game", {"game.db"});
        EXPECT_EQ(fs::status(first.Path()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(first / "game.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(open, ThrowsMessage<StorageError>(HasSubstr("in use by another process")));
        // What is not a store may be deleted under the holder.
        fs::remove(first / "lock");
        // Still refused, so the hold does not depend on the lock file keeping its name.
        EXPECT_THAT(open, ThrowsMessage<StorageError>(HasSubstr("in use by another process")));
    }
    EXPECT_NO_THROW(open());
}

TEST(DataFolder, FindsWhatWasTakenAwayAndTakesItBackWhereItWas) {
    for (const bool isMoved : {false, true}) {
        const Tests::TemporaryFolder parent;
        const fs::path path = parent / "game";
        DataFolder folder(path, {"game.db"}, {"secret"});
        Files::Write(folder / "secret", "kept\n");
        EXPECT_EQ(folder.FindChange(), std::nullopt);
        if (isMoved) {
            fs::rename(path, parent / "moved");
        } else {
            fs::remove_all(path);
        }
        EXPECT_THAT(folder.FindChange(), testing::Optional(HasSubstr(isMoved ? "moved away" : "deleted")));
        EXPECT_FALSE(folder.IsInPlace("game.db"));

        // The callback writes the database only. The secret comes back without it, even after
        // everything was deleted, because the folder itself restores the files named in its third
        // argument.
        folder.Retake([&] { Files::Write(folder / "game.db", "written back"); });
        EXPECT_EQ(folder.FindChange(), std::nullopt);
        EXPECT_EQ(Files::Read(folder / "secret"), "kept\n");
        EXPECT_EQ(Files::Read(folder / "game.db"), "written back");
        // Taking the folder back includes the hold on it: a second holder is refused as before.
        EXPECT_THAT([&] { DataFolder(path, {}); }, ThrowsMessage<StorageError>(HasSubstr("in use by another process")));
        // The folder that was moved away keeps its own copy; nothing is moved back out of it.
        if (isMoved) EXPECT_EQ(Files::Read(parent / "moved" / "secret"), "kept\n");
    }
}

TEST(DataFolder, CannotBeTakenBackWhileAFileIsInItsPlace) {
    const Tests::TemporaryFolder parent;
    DataFolder folder(parent / "game", {"game.db"});
    fs::remove_all(folder.Path());
    Files::Write(folder.Path(), "in its place");
    EXPECT_THAT([&] { folder.Retake([] {}); }, ThrowsMessage<StorageError>(HasSubstr("Cannot create the data folder")));
    fs::remove(folder.Path());
    // A failed attempt leaves the object usable, so the same call succeeds once the obstacle is
    // gone.
    folder.Retake([] {});
    EXPECT_EQ(folder.FindChange(), std::nullopt);
}

TEST(DataFolder, IsUnderAnAbsoluteXdgDataHomeOrElseUnderHome) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/srv/data", "/home/player", "/srv/data/game"},
        {nullptr, "/home/player", "/home/player/.local/share/game"},
        {"", "/home/player", "/home/player/.local/share/game"},
        {"relative/data", "/home/player", "/home/player/.local/share/game"},
    };
    for (const auto& [data, home, path] : cases) {
        const Tests::Environment environment{{"XDG_DATA_HOME", data}, {"HOME", home}};
        EXPECT_EQ(DataFolder::DefaultPath("game"), fs::path(path)) << (data ? data : "unset");
    }
    // An unusable XDG_DATA_HOME is normally passed over, but without HOME there is nothing to fall
    // back on.
    const Tests::Environment homeless{{"XDG_DATA_HOME", "relative/data"}, {"HOME", nullptr}};
    EXPECT_THAT([] { DataFolder::DefaultPath("game"); },
                ThrowsMessage<StorageError>(HasSubstr("XDG_DATA_HOME is not an absolute path")));
}

TEST(TemporaryFolder, IsInTmpdirOrElseInTmp) {
    const Tests::TemporaryFolder parent;
    Files::Write(parent / "file", "");
    // TMPDIR counts only if it names an existing folder: empty, missing and a plain file all lead
    // to /tmp.
    const std::pair<std::string, fs::path> cases[] = {
        {parent.Path(), parent.Path()},
        {"", "/tmp"},
        {parent / "missing", "/tmp"},
        {parent / "file", "/tmp"},
    };
    for (const auto& [tmpdir, expected] : cases) {
        const Tests::Environment environment{{"TMPDIR", tmpdir.c_str()}};
        fs::path made;
        {
            const TemporaryFolder folder;
            // Copied out, since the folder object is gone by the time its removal is checked.
            made = folder.Path();
            EXPECT_EQ(made.parent_path(), expected) << tmpdir;
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
        }
        EXPECT_FALSE(fs::exists(made));
    }
}

TEST(Database, RefusesADamagedFileAndLeavesItAsItIs) {
    const Tests::TemporaryFolder folder;
    const fs::path file = folder / "notes.db";
    // The long text makes the file big enough for the damage at offset 4096 below;
    // std::string::replace throws if the offset lies past the end.
    Database(file, SCHEMA).Run("INSERT INTO notes VALUES(?)", {std::string(20'000, 'x')});
    const std::string whole = *Files::Read(file);

    // Three kinds of damage: no database at all, a file cut in half, and 64 bytes overwritten in
    // the middle. The last keeps the length and the beginning intact, so a look at the start of
    // the file would not find it.
    const std::string damages[] = {"not a database at all, just some text", whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(4096, 64, 64, '\xff')};
    for (const std::string& damaged : damages) {
        Files::Write(file, damaged);
        EXPECT_THAT([&] { Database(file, SCHEMA); }, ThrowsMessage<StorageError>(HasSubstr("is damaged")));
        EXPECT_EQ(Files::Read(file), damaged);
    }
}

TEST(Database, ACopyToReadHoldsWhatTheJournalHoldsAndLeavesTheFileAlone) {
    const Tests::TemporaryFolder folder;
    const fs::path file = folder / "notes.db";
    // Stays open to the end of the test, because SQLite moves the journal into the main file when
    // the last connection closes, and the row would no longer be in the journal alone.
    Database writer(file, SCHEMA);
    writer.Run("INSERT INTO notes VALUES('only in the journal')");
    // Names show any file added or removed, and contents and write time show whether the database
    // was touched. The names are sorted because a directory is listed in no particular order.
    const auto look = [&] {
        std::vector<std::string> names;
        for (const fs::path& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.filename());
        std::ranges::sort(names);
        return std::tuple(names, *Files::Read(file), fs::last_write_time(file));
    };
    const auto before = look();

    std::vector<Database::Row> rows;
    Database::ReadCopyOf(file, [&](Database& copy) { rows = copy.Run("SELECT text FROM notes"); });
    EXPECT_EQ(rows, (std::vector<Database::Row>{{"only in the journal"}}));
    EXPECT_EQ(look(), before);
    EXPECT_THAT([&] { Database::ReadCopyOf(folder / "gone.db", [](Database&) {}); },
                ThrowsMessage<StorageError>(HasSubstr("gone.db")));
}

TEST(Database, WrittenBackFromAFileThatLostItsNameKeepsAllAndLeavesWhatMovedAway) {
    for (const bool isMoved : {false, true}) {
        const Tests::TemporaryFolder parent;
        const fs::path folder = parent / "game";
        const fs::path moved = parent / "moved";
        fs::create_directory(folder);
        std::optional<std::string> movedFile;
        std::optional<std::string> movedJournal;
        {
            Database database(folder / "notes.db", SCHEMA);
            database.Run("INSERT INTO notes VALUES('before')");
            if (isMoved) {
                fs::rename(folder, moved);
                // Taken after the move but before the write-back, to show later that the
                // write-back did not reach the files that moved away.
                movedFile = Files::Read(moved / "notes.db");
                movedJournal = Files::Read(moved / "notes.db-wal");
            } else {
                fs::remove_all(folder);
            }
            // The folder has to exist again before the write-back, which makes the file in it
            // anew. The next insert must land in that new file and not in the one that lost its
            // name.
            fs::create_directory(folder);
            database.WriteBack();
            database.Run("INSERT INTO notes VALUES('after')");
        }
        // Read through a new connection after the first has closed, so both rows must really be on
        // disk under the old name.
        EXPECT_EQ(Database(folder / "notes.db", SCHEMA).Run("SELECT text FROM notes"),
                  (std::vector<Database::Row>{{"before"}, {"after"}}));
        if (isMoved) {
            EXPECT_EQ(Files::Read(moved / "notes.db"), movedFile);
            EXPECT_EQ(Files::Read(moved / "notes.db-wal"), movedJournal);
        }
    }
}

TEST(Database, SaysSoWhenItsFileIsReadOnly) {
    const Tests::TemporaryFolder folder;
    const fs::path file = folder / "notes.db";
    Database(file, SCHEMA).Run("INSERT INTO notes VALUES('kept')");
    const auto before = Files::Read(file);
    // The folder is opened to everyone, so that another user can get in and only the file's own
    // mode stands in the way.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);

    // Permissions do not bind the superuser.
    const uid_t user = geteuid();
    constexpr uid_t nobody = 65534;
    // Only the effective user changes, which is what lets the superuser switch back below. For any
    // other user that later call sets what is already set.
    if (user == 0) ASSERT_EQ(seteuid(nobody), 0);
    EXPECT_THAT([&] { Database(file, SCHEMA); }, ThrowsMessage<StorageError>(HasSubstr("read-only")));
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_EQ(Files::Read(file), before);
}

TEST(Files, AFailedWriteKeepsTheOldContentsAndLeavesNoDraft) {
    const Tests::TemporaryFolder folder;
    Files::Write(folder / "account", "old");
    {
        // The disk is full only within this block, so the checks after it run under normal
        // conditions.
        const Tests::FullDisk fullDisk;
        EXPECT_THROW(Files::Write(folder / "account", "new"), StorageError);
    }
    EXPECT_EQ(Files::Read(folder / "account"), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "account.new"));
}

TEST(Files, ABoundedFileKeepsItsNewestLinesWhole) {
    const Tests::TemporaryFolder folder;
    // The 100 lines come to 790 bytes, far over the bound of 200. Lines with two digits take 8
    // bytes, so at most 25 of them fit. The check of the beginning shows that the oldest one left
    // was not cut in the middle.
    for (int line = 0; line < 100; ++line) Files::AppendLine(folder / "log", fmt::format("line {}", line), 200);
    const std::string log = *Files::Read(folder / "log");
    EXPECT_LE(log.size(), 200u);
    EXPECT_THAT(log, testing::AllOf(testing::StartsWith("line "), testing::EndsWith("line 98\nline 99\n")));
}

} // namespace
} // namespace Support
