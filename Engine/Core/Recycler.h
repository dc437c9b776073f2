#pragma once

#include <cstddef>
#include <new>

namespace Engine {

/// Small blocks of memory that come and go many times a frame, such as coroutine frames and the states of their tasks.
/// A block let go is kept on its thread's shelf for its size and given out again, so that the heap is asked only when
/// the shelf is empty. A block may be let go on another thread than the one that took it. Each thread keeps at most
/// `KEPT` blocks of each size, so one that only lets go holds little, and it lets them all go when it ends.
namespace Recycler {

/// Sizes are rounded up to a multiple of this; blocks larger than `LARGEST` are not kept.
constexpr std::size_t GRAIN = 16;
constexpr std::size_t LARGEST = 1024;
constexpr std::size_t KEPT = 32;

/// At least `size` bytes, aligned as `operator new` aligns them.
void* Take(std::size_t size);
/// Lets a block from `Take` go; `size` is the one that it was taken with.
void Give(void* block, std::size_t size) noexcept;
/// The blocks kept by this thread, of every size.
std::size_t KeptCount();

} // namespace Recycler

/// Recycled blocks for `std::allocate_shared`, which keeps the object and its counts in one.
template <class T>
struct RecyclingAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Recycler::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

} // namespace Engine
