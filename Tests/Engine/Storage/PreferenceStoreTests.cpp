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
    ~PreferenceStoreTest() override { Preferences().Close(); }

    static Rows Stored(const std::filesystem::path& file) {
        BackgroundJob::WaitForAll(std::chrono::minutes(1));
        return Support::Database(file, "").Run("SELECT key, value FROM preferences ORDER BY key");
    }

    Tests::TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, KeepsTextsNumbersAndDeletionsOverARestart) {
    const std::string odd("63839664000\0\xff", 13);
    Preferences().SetString("Text", odd);
    Preferences().SetString("Digits", "007");
    Preferences().SetInt("Number", INT64_MIN);
    Preferences().SetInt("Gone", 1);
    Preferences().Flush();
    Preferences().DeleteKey("Gone");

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
    Preferences().SetInt("B", 2);
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 1}}));
    RunFrames();
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 2}, {"B", 2}}));

    Preferences().SetInt("A", 3);
    Runtime::SetPaused(true);
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 3}, {"B", 2}}));
}

TEST_F(PreferenceStoreTest, OnAFullDiskSaysSoOnceAndCatchesUpAfterwards) {
    {
        const Tests::FullDisk fullDisk;
        Preferences().SetInt("A", 1);
        Preferences().SetInt("B", 1);
        RunSeconds(1.5);
        Preferences().SetInt("A", 2);
        RunSeconds(3);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk full")));
    RunSeconds(1);
    EXPECT_EQ(Stored(m_file), (Rows{{"A", 2}, {"B", 1}}));
}

TEST_F(PreferenceStoreTest, ABackupHoldsUnwrittenChangesAndNeverReplacesAnother) {
    Preferences().SetInt("A", 1);
    const auto first = Preferences().Backup();
    Preferences().SetInt("A", 2);
    const auto second = Preferences().Backup();

    EXPECT_EQ(first, m_folder / "preferences-2026-06-01T120000Z.db");
    EXPECT_EQ(Stored(first), (Rows{{"A", 1}}));
    EXPECT_EQ(Stored(second), (Rows{{"A", 2}}));
}

} // namespace

} // namespace Engine
