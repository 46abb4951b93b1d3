#include "platform/core/RoutineFrameAllocator.h"

#include <array>
#include <new>
#include <utility>

namespace lf {

namespace {

constexpr std::size_t kClasses =
    RoutineFrameAllocator::kLargestKept / RoutineFrameAllocator::kGranule;

struct FreeFrame {
    FreeFrame* next;
};

std::size_t ClassOf(std::size_t size) {
    return (size + RoutineFrameAllocator::kGranule - 1) / RoutineFrameAllocator::kGranule - 1;
}

std::size_t ClassSize(std::size_t cls) {
    return (cls + 1) * RoutineFrameAllocator::kGranule;
}

struct FreeLists {
    std::array<FreeFrame*, kClasses> heads{};
    std::size_t kept = 0;

    ~FreeLists() {
        for (FreeFrame*& head : heads)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};

FreeLists& Lists() {
    thread_local FreeLists lists;
    return lists;
}

}  // namespace

void* RoutineFrameAllocator::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestKept) return ::operator new(size);
    std::size_t cls = ClassOf(size);
    FreeLists& lists = Lists();
    if (FreeFrame* frame = lists.heads[cls]) {
        lists.heads[cls] = frame->next;
        --lists.kept;
        return frame;
    }
    return ::operator new(ClassSize(cls));
}

void RoutineFrameAllocator::Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargestKept) {
        ::operator delete(frame);
        return;
    }
    FreeLists& lists = Lists();
    std::size_t cls = ClassOf(size);
    lists.heads[cls] = new (frame) FreeFrame{lists.heads[cls]};
    ++lists.kept;
}

std::size_t RoutineFrameAllocator::KeptCount() {
    return Lists().kept;
}

}  // namespace lf
