/*
 * Checks that a LoadItem counts its steps, by key or by number, without passing its total, and
 * reports completion once.
 */
#include "Scripts/Core/Initialization/LoadItem.h"

#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

using LoadItemTest = EngineTest;

TEST_F(LoadItemTest, EachOfItsOwnKeysCountsOnce) {
    LoadItem item("Store", std::vector<std::string>{"A", "B", "C"});
    // The second B and the foreign key count for nothing, and Increment does not move an item that
    // has keys.
    for (const char* key : {"B", "B", "Other"}) item.Complete(key);
    item.Increment();
    EXPECT_EQ(item.ToString(), "Store (1/3): A, C");

    for (const char* key : {"A", "C", "C"}) item.Complete(key);
    EXPECT_THAT(Infos, testing::ElementsAre("Loaded: Store"));
}

TEST_F(LoadItemTest, ACountStopsAtItsTotal) {
    LoadItem item("Steps", 2);
    // Neither the third step nor SetProgress(0) changes a full count.
    for (int step = 0; step < 3; ++step) item.Increment();
    item.SetProgress(0);
    EXPECT_EQ(item.ToString(), "Steps (2/2)");
    EXPECT_THAT(Infos, testing::ElementsAre("Loaded: Steps"));
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Core
