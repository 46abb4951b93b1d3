#pragma once

#include "platform/core/Ref.h"

namespace lf {

// Base of everything a Ref can point at. The life token dies with the object.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const LifeToken& Life() const { return life_; }

private:
    friend class Engine;
    // Every Ref to this object reads as empty from now on, though its memory lives on.
    void EndLife() { life_.reset(); }

    LifeToken life_ = std::make_shared<const bool>(true);
};

}  // namespace lf
