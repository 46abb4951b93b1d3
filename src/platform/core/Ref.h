#pragma once

#include <memory>

namespace lf {

// The life token every engine object carries. A Ref watches it, so a Ref reads as
// empty as soon as its target is destroyed, whoever destroyed it.
using LifeToken = std::shared_ptr<const bool>;

// A weak handle to a SceneObject or Component. Every field that keeps an object
// keeps a Ref, never a raw pointer: a destroyed target simply reads as null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    void Reset(T* target) {
        ptr_ = target;
        life_ = target ? target->Life() : std::weak_ptr<const bool>();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace lf
