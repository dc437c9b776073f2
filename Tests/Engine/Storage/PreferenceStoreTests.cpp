/*
 * Checks when the preference store writes its changes to its database and what survives a restart,
 * a full disk or a backup. Setters change values that can be read at once, while background jobs
 * write them to the file in batches. The tests move time on with RunSeconds or RunFrames and then
 * compare the file's rows through Stored. ProducedKeyTest adds a key whose text is made only when
 * it is needed.
 */
#include "Engine/Storage/PreferenceStore.h"

#include "Tests/Common/FullDisk.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {

namespace {

using Rows = std::vector<Support::Database::Row>;

class PreferenceStoreTest : public EngineTest {
protected:
    PreferenceStoreTest() { Preferences().Open(m_file); }
    // Runs before m_folder is destroyed, so the store has let go of its file by then.
    ~PreferenceStoreTest() override { Preferences().Close(); }

    // Waits for the background jobs first, as a batch may still be on its way to the file. The
    // order by key makes the rows comparable.
    static Rows Stored(const std::filesystem::path& file) {
        EXPECT_TRUE(BackgroundJob::WaitForAll(std::chrono::minutes(1))) << "the writer's work ends";
        return Support::Database(file, "").Run("SELECT key, value FROM preferences ORDER BY key");
    }

    // Must stay above m_file, whose initializer uses it.
    Tests::TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, KeepsTextsNumbersAndDeletionsOverARestart) {
    // The explicit length, 11 digits and 2 bytes, keeps the zero byte from ending the text. The
    // last byte is not valid UTF-8 and must survive as well.
    const std::string odd("63839664000\0\xff", 13);
    Preferences().SetString("Text", odd);
    // Text that looks like a number has to stay text: its zeros are kept, and GetInt finds no
    // number in it.
    Preferences().SetString("Digits", "007");
    Preferences().SetInt("Number", INT64_MIN);
    Preferences().SetInt("Gone", 1);
    Preferences().Flush();
    // Deleted after the flush, so that there is a written row to remove.
    Preferences().DeleteKey("Gone");

    // Opening again stands for the restart and must not lose the deletion, which has not been
    // flushed.
    Preferences().Open(m_file);
    EXPECT_EQ(Preferences().GetString("Text"), odd);
    EXPECT_EQ(Preferences().GetString("Digits"), "007");
    EXPECT_EQ(Preferences().GetInt("Digits"), std::nullopt);
    EXPECT_EQ(Preferences().GetInt("Number"), INT64_MIN);
    EXPECT_FALSE(Preferences().HasKey("Gone"));
}

TEST_F(PreferenceStoreTest, WritesOnceASecondOrAtTheEndOfAFrameThatAsksOrOnAPause) {
    Preferences().SetInt("A", 1);
    RunSeconds(0.9);
    EXPECT_EQ(Stored(m_file), Rows{});
    RunSeconds(0.2);
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 1}}));

    Preferences().SetInt("A", 2);
    Preferences().FlushAtFrameEnd();
    // Set after the request but within the same frame, so it still joins the batch cut at the
    // frame's end.
    Preferences().SetInt("B", 2);
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 1}}));
    RunFrames();
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 2}, {"B", 2}}));

    Preferences().SetInt("A", 3);
    // A pause writes without waiting for a frame or for the second to pass.
    Runtime::SetPaused(true);
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 3}, {"B", 2}}));
}

TEST_F(PreferenceStoreTest, OnAFullDiskSaysSoOnceAndCatchesUpAfterwards) {
    {
        const Tests::FullDisk fullDisk;
        Preferences().SetInt("A", 1);
        Preferences().SetInt("B", 1);
        // Long enough for a batch to fail; the next 3 seconds must not report it again.
        RunSeconds(1.5);
        Preferences().SetInt("A", 2);
        RunSeconds(3);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk full")));
    RunSeconds(1);
    // B was set only before the failure, so its row shows that the failed batch was kept and tried
    // again.
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 2}, {"B", 1}}));
}

TEST_F(PreferenceStoreTest, ABackupHoldsUnwrittenChangesAndNeverReplacesAnother) {
    Preferences().SetInt("A", 1);
    const auto first = Preferences().Backup();
    Preferences().SetInt("A", 2);
    // No time passes between the two backups, so the second must find a name other than the first
    // one's.
    const auto second = Preferences().Backup();

    EXPECT_EQ(first, m_folder / "preferences-2026-06-01T120000Z.db");
    EXPECT_EQ(Stored(first), (Rows{{"A", 1}}));
    EXPECT_EQ(Stored(second), (Rows{{"A", 2}}));
}

/// A key whose text is made from `m_state`, and counts how often it is made.
class ProducedKeyTest : public PreferenceStoreTest {
protected:
    ProducedKeyTest() {
        Preferences().SetProducer("Made", [this](std::string& text) {
            ++m_made;
            text = m_state;
        });
    }
    // Removes the producer while the members it captures still exist. The base destructor closes
    // the store afterwards, and closing can ask for the text.
    ~ProducedKeyTest() override { Preferences().SetProducer("Made", {}); }

    void Change(std::string state) {
        // Only marks the key; the text is made later from whatever m_state holds then.
        m_state = std::move(state);
        Preferences().MarkChanged("Made");
    }

    std::string m_state;
    int m_made = 0;
};

TEST_F(ProducedKeyTest, IsMadeOnceAtTheCutOrAReadAndWrittenWithTheBatchItWouldHaveJoined) {
    Change("1");
    Change("2");
    Preferences().SetInt("Set", 1);
    RunSeconds(0.9);
    EXPECT_EQ(m_made, 0);
    EXPECT_EQ(Stored(m_file), Rows{});
    RunSeconds(0.2);
    // Two changes cost one call, which sees the latest state.
    EXPECT_EQ(m_made, 1);
    EXPECT_EQ(Stored(m_file), (Rows{{"Made", "2"}, {"Set", 1}}));

    // Read before the next batch, then changed again after it.
    Change("3");
    EXPECT_EQ(Preferences().GetString("Made"), "3");
    EXPECT_EQ(m_made, 2);
    RunSeconds(1.1);
    // The read already made the text, and the batch writes that one without a third call.
    EXPECT_EQ(m_made, 2);
    EXPECT_EQ(Stored(m_file), (Rows{{"Made", "3"}, {"Set", 1}}));
    Change("4");
    Preferences().FlushAtFrameEnd();
    RunFrames();
    EXPECT_EQ(Stored(m_file), (Rows{{"Made", "4"}, {"Set", 1}}));
    EXPECT_EQ(m_made, 3);
}

TEST_F(ProducedKeyTest, GoesIntoABackupAndIsWrittenOnClose) {
    Change("1");
    const auto backup = Preferences().Backup();
    EXPECT_EQ(Stored(backup), (Rows{{"Made", "1"}}));

    Change("2");
    Preferences().Close();
    Preferences().Open(m_file);
    EXPECT_EQ(Preferences().GetString("Made"), "2");
    // One call for the backup and one for Close. The read after reopening takes the stored text.
    EXPECT_EQ(m_made, 2);
}

TEST_F(ProducedKeyTest, GivesWayToALaterSetOrDeletion) {
    Change("1");
    // An explicit value replaces the pending one, so the producer is never called in this test.
    Preferences().SetString("Made", "set");
    RunSeconds(1.1);
    EXPECT_EQ(Stored(m_file), (Rows{{"Made", "set"}}));

    Change("2");
    Preferences().DeleteKey("Made");
    EXPECT_FALSE(Preferences().HasKey("Made"));
    RunSeconds(1.1);
    EXPECT_EQ(Stored(m_file), Rows{});
    EXPECT_EQ(m_made, 0);
    // A key without a producer cannot be marked.
    EXPECT_THROW(Preferences().MarkChanged("Unknown"), InvalidOperationError);
}

} // namespace

} // namespace Engine
