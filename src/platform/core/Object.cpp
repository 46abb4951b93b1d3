#include "platform/core/Object.h"

#include <memory>

#include "platform/core/FreeListAllocator.h"

namespace lf {

namespace {

FreeListAllocator& Memory() {
    thread_local FreeListAllocator memory;
    return memory;
}

// Hands the shared state of a life token (its count and its flag) to the free lists.
template <class T>
struct TokenAllocator {
    using value_type = T;
    TokenAllocator() = default;
    template <class U>
    TokenAllocator(const TokenAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Memory().Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Memory().Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TokenAllocator<U>&) const {
        return true;
    }
};

}  // namespace

void* Object::operator new(std::size_t size) {
    return Memory().Allocate(size);
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
    Memory().Free(memory, size);
}

std::size_t Object::KeptMemoryCount() {
    return Memory().keptCount();
}

LifeToken Object::NewLifeToken() {
    return std::allocate_shared<const bool>(TokenAllocator<bool>(), true);
}

}  // namespace lf
