#pragma once

#include <cstddef>

#include "platform/core/Ref.h"

namespace lf {

// Base of everything a Ref can point at. The life token dies with the object.
//
// Objects, components and life tokens are made and ended all through play (a shot, a hit,
// a car handed over), so their memory comes from per-size free lists of this thread and
// goes back to them: a component made again takes the memory of one ended before, and a
// fresh life token, so a Ref to the old one still reads as empty.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const LifeToken& Life() const { return life_; }

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    // Blocks of object memory waiting to be reused on this thread, for tests.
    static std::size_t KeptMemoryCount();

private:
    friend class Engine;
    friend class SpawnPool;
    // Every Ref to this object reads as empty from now on, though its memory lives on.
    void EndLife() { life_.reset(); }
    // Every Ref to this object reads as empty from now on; new ones watch its new life.
    void RenewLife() { life_ = NewLifeToken(); }

    static LifeToken NewLifeToken();

    LifeToken life_ = NewLifeToken();
};

}  // namespace lf
