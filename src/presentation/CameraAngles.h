#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The cameras' angle helpers: a rotation from pitch and yaw in degrees, turned about x first,
// then about y (as every Euler rotation of the game is).
namespace CameraAngles {

inline glm::quat FromPitchYaw(float pitchDegrees, float yawDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

// Eases `from` towards `to` by `t` of the way along the shorter turn, in degrees.
inline float EaseAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * glm::clamp(t, 0.0f, 1.0f);
}

}  // namespace CameraAngles
