#include "Engine/Core/Recycler.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

TEST(Recycler, GivesABlockOutAgainForEverySizeOfItsShelf) {
    // The block that was let go, or another: sizes are shelved by multiples of the grain.
    const std::tuple<std::size_t, std::size_t, bool> cases[] = {{40, 40, true},  {40, 33, true},    {40, 48, true},
                                                                {40, 49, false}, {1, 16, true},     {0, 1, true},
                                                                {17, 16, false}, {1024, 1009, true}};
    for (const auto& [given, taken, isSame] : cases) {
        void* const block = Recycler::Take(given);
        Recycler::Give(block, given);
        void* const again = Recycler::Take(taken);
        EXPECT_EQ(again == block, isSame) << given << " then " << taken;
        Recycler::Give(again, taken);
    }
}

#if defined(__has_feature) && __has_feature(address_sanitizer)
/// In a frame of its own, which is gone when the leak check reads the stack.
[[gnu::noinline]] void ShelveBlocks(int count) {
    void* blocks[8];
    for (int index = 0; index < count; ++index) blocks[index] = Recycler::Take(200);
    for (int index = 0; index < count; ++index) Recycler::Give(blocks[index], 200);
}

TEST(Recycler, TheLeakCheckFindsEveryBlockOnAShelfKept) {
    // The blocks below the top are reached only through the links inside them, which the poison must leave readable.
    ShelveBlocks(4);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

TEST(Recycler, AThreadThatOnlyLetsGoKeepsAFewOfEachSize) {
    std::vector<void*> blocks;
    for (std::size_t count = 0; count < Recycler::KEPT + 10; ++count) blocks.push_back(Recycler::Take(64));
    blocks.push_back(Recycler::Take(2000));
    const std::size_t keptHere = Recycler::KeptCount();

    std::size_t keptThere = 0;
    std::thread([&] {
        for (void* block : blocks) Recycler::Give(block, block == blocks.back() ? 2000 : 64);
        keptThere = Recycler::KeptCount();
        // Let go when the thread ends; the sanitizers' leak check sees any that stay behind.
    }).join();
    EXPECT_EQ(keptThere, Recycler::KEPT);
    EXPECT_EQ(Recycler::KeptCount(), keptHere);

    // A block that the other thread kept and freed can be taken and let go here as usual.
    Recycler::Give(Recycler::Take(64), 64);
}

} // namespace
} // namespace Engine
