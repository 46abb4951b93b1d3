/*
 * Keeps freed small blocks in one last-in, first-out list per size class, linked through the
 * blocks' own memory, and reuses them before asking the heap.
 */
#include "platform/core/FreeListAllocator.h"

#include <new>
#include <utility>

namespace lf {

class FreeBlock {
public:
    explicit FreeBlock(FreeBlock* after) : next(after) {}
    FreeBlock* next;
};

namespace {

// Sizes 1 to 64 give class 0 and 65 gives 1; 0 would wrap, so callers rule it out first.
std::size_t ClassOf(std::size_t size) {
    return (size + FreeListAllocator::kGranule - 1) / FreeListAllocator::kGranule - 1;
}

std::size_t ClassSize(std::size_t cls) {
    return (cls + 1) * FreeListAllocator::kGranule;
}

}  // namespace

FreeListAllocator::~FreeListAllocator() {
    for (FreeBlock*& head : heads_)
        while (head) ::operator delete(std::exchange(head, head->next));
}

void* FreeListAllocator::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestKept) return ::operator new(size);
    std::size_t cls = ClassOf(size);
    if (FreeBlock* block = heads_[cls]) {
        heads_[cls] = block->next;
        --kept_;
        return block;
    }
    // Takes the full class size, as the block may later serve any size in its class.
    return ::operator new(ClassSize(cls));
}

// `size` must be the one passed to Allocate: it alone picks the list.
void FreeListAllocator::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargestKept) {
        ::operator delete(block);
        return;
    }
    std::size_t cls = ClassOf(size);
    heads_[cls] = new (block) FreeBlock(heads_[cls]);
    ++kept_;
}

}  // namespace lf
