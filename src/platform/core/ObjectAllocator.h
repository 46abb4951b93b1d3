#pragma once

#include <cstddef>

namespace lf {

// The free lists that objects, components and life tokens take their memory from (this
// thread's). Blocks go back to them, not to the heap.
void* AllocateObjectMemory(std::size_t size);
void FreeObjectMemory(void* block, std::size_t size) noexcept;
std::size_t KeptObjectMemoryCount();

// A standard allocator on the same free lists, for the small lists every object keeps (its
// components, a transform's children): made and dropped with each object.
template <class T>
class ObjectAllocator {
public:
    using value_type = T;
    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeObjectMemory(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ObjectAllocator<U>&) const {
        return true;
    }
};

}  // namespace lf
