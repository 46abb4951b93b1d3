#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A short burst: a flash that swells and dies, and sparks flung out from the centre that
// arc down and shrink away. The object destroys itself when the burst is over.
class SparkBurst : public lf::Behaviour {
public:
    lf::Ref<lf::Transform> flash;
    std::vector<lf::Ref<lf::Transform>> sparks;
    float life = 0.45f;
    float flashSize = 1.5f;
    glm::vec2 sparkSpeed{3, 7};  // slowest and fastest spark, units per second

protected:
    void Prepare() override;
    void StartStep() override;
    void FrameStep() override;

private:
    struct Flight {
        glm::vec3 velocity;
        glm::vec3 scale;
    };
    std::vector<Flight> flights_;
    float age_ = 0;
};
