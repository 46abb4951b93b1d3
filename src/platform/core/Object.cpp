/*
 * Routes the memory of objects and life tokens through one free-list allocator per thread.
 */
#include "platform/core/Object.h"

#include <memory>

#include "platform/core/FreeListAllocator.h"
#include "platform/core/ObjectAllocator.h"

namespace lf {

namespace {
FreeListAllocator& Memory() {
    thread_local FreeListAllocator memory;
    return memory;
}
}  // namespace

void* AllocateObjectMemory(std::size_t size) {
    return Memory().Allocate(size);
}

void FreeObjectMemory(void* block, std::size_t size) noexcept {
    Memory().Free(block, size);
}

std::size_t KeptObjectMemoryCount() {
    return Memory().keptCount();
}

void* Object::operator new(std::size_t size) {
    return AllocateObjectMemory(size);
}

// Because the destructor is virtual, size is that of the derived object, matching the size it was
// allocated with.
void Object::operator delete(void* memory, std::size_t size) noexcept {
    FreeObjectMemory(memory, size);
}

std::size_t Object::KeptMemoryCount() {
    return KeptObjectMemoryCount();
}

LifeToken Object::NewLifeToken() {
    // The token's memory can outlive the object: a Ref's weak pointer keeps the control block
    // until the last one lets go.
    return std::allocate_shared<const bool>(ObjectAllocator<bool>(), true);
}

}  // namespace lf
