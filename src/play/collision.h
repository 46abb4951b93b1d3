#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A box that wanders diagonally about a small patch (x -5..4, z 8..15), turning at the
// edges and when something enters its trigger, and keeps four sensor boxes hugging
// its sides. It stands alone: nothing else in the game depends on it.
class collision : public lf::Behaviour {
public:
    float x_Transform = 0;
    float z_Transform = 0;
    int topRight = 1;
    int topLeft = 2;
    int bottomLeft = 3;
    int bottomRight = 4;
    int direction = 0;
    lf::Ref<lf::Transform> cubiod;
    lf::Ref<lf::Transform> cubiodB;
    lf::Ref<lf::Transform> cubiodR;
    lf::Ref<lf::Transform> cubiodL;
    lf::Ref<collision> ThisScript;

    void movement();
    void check();

protected:
    void StartStep() override;
    void FrameStep() override;
    void OnOverlapBegin(lf::Collider& other) override;
    void OnImpact(lf::Collision& hit) override;
};
