#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// A viewer's camera: the middle mouse button with left Alt orbits the target, with left Alt
// and left Control zooms, alone pans; the wheel zooms. Rotation and distance ease towards
// what was asked.
class CameraOrbit : public lf::Behaviour {
public:
    lf::Ref<lf::SceneObject> target;
    glm::vec3 targetOffset{0};
    float distance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomRate = 40;
    float panSpeed = 0.5f;
    float zoomDampening = 5;

    float xDeg = 0;
    float yDeg = 0;
    float currentDistance = 0;
    float desiredDistance = 0;
    glm::quat currentRotation{1, 0, 0, 0};
    glm::quat desiredRotation{1, 0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 position{0};

    // Folds an angle once into [-360, 360], then clamps it into [min, max].
    static float ClampAngle(float angle, float min, float max);

protected:
    void StartStep() override;
    void OnEnabled() override;
    void LateFrameStep() override;

private:
    void Init();
    bool started_ = false;
};
