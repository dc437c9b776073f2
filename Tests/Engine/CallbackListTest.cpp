#include "Engine/Core/CallbackList.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Calls = CallbackList<void(std::vector<int>&)>;

std::vector<int> Walk(const Calls& calls) {
    std::vector<int> seen;
    calls.ForEach([&](const Calls::Item& item) { item(seen); });
    return seen;
}

/// The thread that made the list reads it without the lock while another thread walks it: every walk, on either thread,
/// sees a whole list of one moment.
TEST(CallbackListTest, AReaderOnAnotherThreadSeesWholeListsWhileTheWriterChangesAndReadsIt) {
    constexpr int COUNT = 400;
    std::vector<Calls::Item> items;
    for (int i = 0; i < COUNT; ++i) {
        items.push_back(Calls::Item::Unowned([i](std::vector<int>& seen) { seen.push_back(i); }));
    }
    Calls calls;
    std::atomic<bool> done = false;
    std::atomic<int> faults = 0;
    // Adding from the first and removing from the first, each list of a moment is a run of the items that starts at
    // the first or ends at the last.
    std::thread reader([&] {
        while (!done) {
            const std::vector<int> seen = Walk(calls);
            if (seen.empty()) continue;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                if (seen[i] != seen.front() + int(i)) ++faults;
            }
            if (seen.front() != 0 && seen.back() != COUNT - 1) ++faults;
        }
    });
    for (int i = 0; i < COUNT; ++i) {
        calls.Add(items[i]);
        if (Walk(calls).size() != std::size_t(i) + 1) ++faults;
    }
    for (int i = 0; i < COUNT; ++i) {
        calls.Remove(items[i]);
        const std::vector<int> seen = Walk(calls);
        if (seen.size() != std::size_t(COUNT - i) - 1 || (!seen.empty() && seen.front() != i + 1)) ++faults;
    }
    done = true;
    reader.join();
    EXPECT_EQ(faults, 0);
    EXPECT_TRUE(calls.IsEmpty());
}

} // namespace
} // namespace Engine
