#pragma once

#include <glm/glm.hpp>

#include "platform/core/Prefab.h"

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
lf::Prefab Bullet(const Look& look);
lf::Prefab Shell(const Look& look);
const lf::Prefab& Spark();  // on an enemy
const lf::Prefab& Dust();   // on anything else
}  // namespace WeaponTemplates
