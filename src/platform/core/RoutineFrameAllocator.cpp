/*
 * Forwards routine frames to a free-list allocator held per thread, separate from the one objects
 * use, so KeptCount does not include object memory.
 */
#include "platform/core/RoutineFrameAllocator.h"

#include "platform/core/FreeListAllocator.h"

namespace lf {

namespace {
FreeListAllocator& Lists() {
    thread_local FreeListAllocator lists;
    return lists;
}
}  // namespace

void* RoutineFrameAllocator::Allocate(std::size_t size) {
    return Lists().Allocate(size);
}

void RoutineFrameAllocator::Free(void* frame, std::size_t size) noexcept {
    Lists().Free(frame, size);
}

std::size_t RoutineFrameAllocator::KeptCount() {
    return Lists().keptCount();
}

}  // namespace lf
