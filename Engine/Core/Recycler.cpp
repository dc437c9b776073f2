#include "Engine/Core/Recycler.h"

#include <array>
#include <cstdint>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define RECYCLER_HIDE(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define RECYCLER_SHOW(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define RECYCLER_HIDE(block, size) static_cast<void>(0)
#define RECYCLER_SHOW(block, size) static_cast<void>(0)
#endif

namespace Engine::Recycler {
namespace {

constexpr std::size_t SIZES = LARGEST / GRAIN;

struct Block {
    Block* Next;
};

/// Open from the first block kept until the thread ends; what is let go after that goes straight back to the heap.
enum class Phase : std::uint8_t { Unused, Open, Closed };

/// Trivial, so that it stays readable while the thread's other objects are destroyed, in whatever order.
struct Shelves {
    std::array<Block*, SIZES> Tops;
    std::array<std::uint8_t, SIZES> Counts;
    Phase State;
};
static_assert(KEPT <= UINT8_MAX);

constinit thread_local Shelves t_shelves{};

std::size_t ShelfOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / GRAIN; }
std::size_t RoundedSize(std::size_t shelf) { return (shelf + 1) * GRAIN; }

/// Empties the shelves when the thread ends.
struct Closer {
    Closer() = default;
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    ~Closer() {
        t_shelves.State = Phase::Closed;
        for (std::size_t shelf = 0; shelf < SIZES; ++shelf) {
            while (Block* block = t_shelves.Tops[shelf]) {
                RECYCLER_SHOW(block, RoundedSize(shelf));
                t_shelves.Tops[shelf] = block->Next;
                ::operator delete(block);
            }
            t_shelves.Counts[shelf] = 0;
        }
    }
};

void Open() {
    static thread_local const Closer s_closer;
    t_shelves.State = Phase::Open;
}

} // namespace

void* Take(std::size_t size) {
    const std::size_t shelf = ShelfOf(size);
    if (shelf >= SIZES) return ::operator new(size);
    if (Block* block = t_shelves.Tops[shelf]) {
        RECYCLER_SHOW(block, RoundedSize(shelf));
        t_shelves.Tops[shelf] = block->Next;
        --t_shelves.Counts[shelf];
        return block;
    }
    // Rounded, so that the block fits the shelf of whichever thread lets it go.
    return ::operator new(RoundedSize(shelf));
}

void Give(void* memory, std::size_t size) noexcept {
    const std::size_t shelf = ShelfOf(size);
    if (shelf >= SIZES || t_shelves.State == Phase::Closed || t_shelves.Counts[shelf] >= KEPT) {
        ::operator delete(memory);
        return;
    }
    if (t_shelves.State == Phase::Unused) Open();
    t_shelves.Tops[shelf] = new (memory) Block{t_shelves.Tops[shelf]};
    ++t_shelves.Counts[shelf];
    // The link stays readable, so that the leak checker can follow the shelf's chain from its top.
    RECYCLER_HIDE(static_cast<char*>(memory) + sizeof(Block), RoundedSize(shelf) - sizeof(Block));
}

std::size_t KeptCount() {
    std::size_t count = 0;
    for (const std::uint8_t kept : t_shelves.Counts) count += kept;
    return count;
}

} // namespace Engine::Recycler
