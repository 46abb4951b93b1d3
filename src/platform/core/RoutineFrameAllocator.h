#pragma once

#include <cstddef>

#include "platform/core/FreeListAllocator.h"

namespace lf {

// Memory for routine frames. A game starts the same few routines over and over (a hit's
// flash, a shake, a countdown), so freed frames are kept on free lists by size and handed
// out again instead of going back to the heap. Lists are per thread; a frame freed on
// another thread than the one that made it simply joins that thread's list.
class RoutineFrameAllocator {
public:
    // Frames up to this size are kept; larger ones come from the heap each time.
    static constexpr std::size_t kLargestKept = FreeListAllocator::kLargestKept;

    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
    // Frames waiting on this thread's lists, for tests.
    static std::size_t KeptCount();
};

}  // namespace lf
