#pragma once

#include <optional>

#include <glm/glm.hpp>

// What a streak trails behind: a shot that can say where it first struck, once it has.
// The shot's own behaviour takes this side on, so an effect never needs to know the weapon.
class StreakHead {
public:
    virtual ~StreakHead() = default;
    virtual std::optional<glm::vec3> firstStrike() const = 0;
};
