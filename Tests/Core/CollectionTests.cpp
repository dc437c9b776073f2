/*
 * Tests the signals and walks of ObservableList, the threading of ConcurrentSet, and the lifetime
 * check of Interface. The list tests write each signal down as text and compare it with what is
 * expected. The set tests change a set from other threads, both between the steps of a walk and
 * during it.
 */
#include <thread>

#include "Scripts/Core/Wrappers/ConcurrentSet.h"
#include "Scripts/Core/Wrappers/Interface.h"
#include "Scripts/Core/Wrappers/ObservableList.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

using testing::ElementsAre;
using List = ObservableList<int>;
using Collections = EngineTest;

TEST_F(Collections, EachChangeOfAListFiresItsOwnSignals) {
    // Each case has a change to the list {2, 1}, the signals it fires in order, and the items
    // left. "+9 ~9 " means ItemAdded and then Changed, both with item 9. AddRange, Clear and Sort
    // concern no single item and pass 0. The `true` given to Insert silences its signals.
    const std::tuple<void (*)(List&), std::string_view, std::vector<int>> cases[] = {
        {[](List& list) { list.Add(9); }, "+9 ~9 ", {2, 1, 9}},
        {[](List& list) { list.Insert(0, 9, true); }, "", {9, 2, 1}},
        {[](List& list) { list.AddRange({8, 9}); }, "+0 ~0 ", {2, 1, 8, 9}},
        {[](List& list) { list.Remove(2); }, "-2 ~2 ", {1}},
        {[](List& list) { EXPECT_FALSE(list.Remove(9)); }, "", {2, 1}},
        {[](List& list) { EXPECT_THROW(list.RemoveAt(2), std::exception); }, "", {2, 1}},
        {[](List& list) { list.Set(1, 9); }, "~9 ", {2, 9}},
        {[](List& list) { list.Clear(); }, "~0 ", {}},
        {[](List& list) { list.Sort(std::identity()); }, "^0 ~0 ", {1, 2}},
    };
    for (const auto& [change, signals, items] : cases) {
        List list({2, 1});
        std::string heard;
        for (auto [signal, mark] : {std::pair(&list.ItemAdded, '+'),
                                    {&list.ItemRemoved, '-'},
                                    {&list.Reordered, '^'},
                                    {&list.Changed, '~'}}) {
            // `mark` is captured by value because it changes with each pass, `heard` by reference
            // because all four signals write to it.
            signal->Subscribe(
                {this, [&heard, mark](const List::Args& args) { heard += fmt::format("{}{} ", mark, args.item); }});
        }
        change(list);
        EXPECT_EQ(heard, signals);
        EXPECT_EQ(list.Items(), items);
    }
}

TEST_F(Collections, AWalkSurvivesReorderingButNotAChangeInPlace) {
    List list({31, 12, 30});
    // The keys are 3, 1 and 3. Sorting moves 12 to the front and keeps 31 before 30, as equal keys
    // hold their order.
    list.AutoReorder([](int item) { return item / 10; });
    std::vector<int> walked;
    for (const int item : list) {
        walked.push_back(item);
        // Reorders the list in the middle of the walk, which still goes on in the order it began
        // with.
        list.TriggerItemChanged(item);
    }
    EXPECT_THAT(walked, ElementsAre(31, 12, 30));
    EXPECT_THAT(list.Items(), ElementsAre(12, 31, 30));
    // Adding silently fires no signal, yet the walk notices and throws.
    EXPECT_THROW(for (const int item : list) list.Add(item, true), Engine::InvalidOperationError);
}

TEST_F(Collections, ASetTakesEachItemOnceFromAnyNumberOfThreads) {
    ConcurrentSet<int> set;
    std::atomic<int> added = 0;
    {
        // The threads are joined when this block ends, so `added` is final when it is read.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                // All four threads offer the same 500 items, and only the first to add an item
                // counts it: 500, not 2000.
                for (int item = 0; item < 500; ++item) added += set.TryAdd(item);
            });
        }
    }
    EXPECT_EQ(added, 500);

    // From 0 to 499 this leaves 1 and 2. TryAddRange then returns false because 2 is already
    // there, but still adds 3.
    set.IntersectWith(std::array{1, 2, 1000});
    EXPECT_FALSE(set.TryAddRange(std::array{2, 3}));
    EXPECT_TRUE(set.SetEquals(std::array{3, 2, 1}));
    EXPECT_FALSE(set.IsProperSupersetOf(std::array{1, 1, 2}));
    EXPECT_TRUE(set.IsProperSubsetOf(std::array{1, 2, 3, 4}));
    // Add throws for an item already present, where TryAdd returns false.
    EXPECT_THROW(set.Add(1), Engine::ArgumentError);
}

TEST_F(Collections, AWalkOverASetShowsItsMembersOfTheMomentTheWalkBegan) {
    ConcurrentSet<int> set;
    set.TryAddRange(std::array{1, 2, 3});
    const std::vector<int> copy = set.ToArray();
    std::vector<int> walked;
    for (const int member : set) {
        if (walked.empty()) {
            // Joined at once, so the whole change happens between two steps of the walk. If the
            // walk held a lock that the writer needs, the test would hang here.
            std::jthread([&] {
                set.Clear();
                for (int item = 10; item < 1000; ++item) set.TryAdd(item);
            }).join();
        }
        walked.push_back(member);
    }
    EXPECT_THAT(walked, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(copy, testing::UnorderedElementsAre(1, 2, 3));
    // The numbers from 10 to 999.
    EXPECT_EQ(set.ToArray().size(), 990u);

    std::atomic<bool> isDone = false;
    const std::jthread writer([&] {
        for (int round = 0; !isDone; ++round) {
            set.TryAdd(round % 2000);
            // Removes the number added 1000 rounds before, so the set keeps changing but stays
            // near 1000 members.
            set.TryRemove((round + 1000) % 2000);
        }
    });
    for (int walk = 0; walk < 200; ++walk) {
        std::vector<int> members;
        std::ranges::copy(set, std::back_inserter(members));
        std::ranges::sort(members);
        // Once sorted, a member seen twice would stand next to itself.
        EXPECT_EQ(std::ranges::adjacent_find(members), members.end());
    }
    // Must come before the writer is destroyed, as its destructor joins a loop that ends only on
    // this flag.
    isDone = true;
}

TEST_F(Collections, AnInterfaceHoldsOnlyALivingBehaviour) {
    struct IThing {
        virtual ~IThing() = default;
        virtual void Use() = 0;
    };
    struct Plain : IThing {
        void Use() override {}
    } plain;
    struct InScene : Engine::Behaviour, Plain {};

    // `plain` is alive but is no Behaviour, so it isn't held.
    EXPECT_EQ(Interface<IThing>(&plain).Value(), nullptr);
    Engine::Object& object = Engine::Object::Create("Thing");
    const Interface<IThing> thing(&object.Add<InScene>());
    EXPECT_NE(thing.Value(), nullptr);
    object.Destroy();
    // The frames run after Destroy and before the check, so that the engine has carried out the
    // removal.
    RunFrames();
    EXPECT_EQ(thing.Value(), nullptr);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Core
