#pragma once

#include <array>
#include <cstddef>

namespace lf {

class FreeBlock;

// Memory for things made and ended over and over (routine frames, objects and their
// components, life tokens). Freed blocks wait on free lists by size class and are handed
// out again instead of going back to the heap. One allocator per purpose and thread; it
// gives its blocks back to the heap when it goes.
class FreeListAllocator {
public:
    // Blocks up to this size are kept; larger ones come from the heap each time.
    static constexpr std::size_t kLargestKept = 4096;
    static constexpr std::size_t kGranule = 64;

    FreeListAllocator() = default;
    ~FreeListAllocator();
    FreeListAllocator(const FreeListAllocator&) = delete;
    FreeListAllocator& operator=(const FreeListAllocator&) = delete;

    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size) noexcept;
    // Blocks waiting on the lists.
    std::size_t keptCount() const { return kept_; }

private:
    static constexpr std::size_t kClasses = kLargestKept / kGranule;
    std::array<FreeBlock*, kClasses> heads_{};
    std::size_t kept_ = 0;
};

}  // namespace lf
