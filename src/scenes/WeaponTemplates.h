#pragma once

#include <glm/glm.hpp>

#include "platform/core/Template.h"

// What a gun shoots and leaves behind: the bullet with its tracer, the hit effects and the
// spent shell. Each gun gives its own tracer colour and shell size.
namespace WeaponTemplates {
struct Look {
    glm::vec3 tracer;
    float tracerLength;
    float tracerWidth;
    float shellLength;
    float shellRadius;
};
lf::Template Bullet(const Look& look);
lf::Template Shell(const Look& look);
const lf::Template& Spark();  // on an enemy
const lf::Template& Dust();   // on anything else
}  // namespace WeaponTemplates
