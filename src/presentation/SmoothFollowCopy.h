#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The showroom camera: it keeps `distance` from its target on an arc in its vertical plane,
// `zCor` behind it, easing there a fixed share of the way each frame, and looks at it.
// Dragging the shown vehicle up or down changes `zCor`.
class SmoothFollowCopy : public lf::Behaviour {
public:
    lf::Ref<lf::SceneObject> target;
    int distance = 13;
    float heightDamping = 2;
    float rotationDamping = 3;

    static inline float zCor = 10;

    // Where the arc's rule puts the camera: `zCor` clamped to the arc, at the arc's height.
    glm::vec3 Goal() const;
    // Moves `zCor` by `change`, held on this camera's arc, so a long drag past either end
    // answers at once when it turns back.
    void MoveAlongArc(float change);

protected:
    void LateFrameStep() override;

private:
    float ClampedToArc(float along) const;
};
